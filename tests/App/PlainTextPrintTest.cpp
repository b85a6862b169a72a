// Printing lays the text out at the paper's width less 72 points, in pages of its own, with
// nothing on the sheet but the text.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "App/PlainTextPrint.h"

TEST(PlainTextPrint, LinesAreAsWideAsThePaperLess72Points)
{
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath("out.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72); // one pixel a point
    const QString line = QString("palabra ").repeated(60);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += line + '\n';
    const auto document = PlainTextPrint::layOut(text, pdf);
    const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Point);
    EXPECT_NEAR(document->pageSize().width(), paper.width() - 72, 0.5);
    EXPECT_NEAR(document->pageSize().height(), paper.height() - 72, 0.5);
    EXPECT_EQ(document->documentMargin(), 0);
    // Long lines wrap at that width, and the text takes several pages.
    const QTextLayout *first = document->firstBlock().layout();
    ASSERT_GT(first->lineCount(), 1);
    EXPECT_LE(first->lineAt(0).naturalTextWidth(), paper.width() - 72 + 0.5);
    EXPECT_GT(first->lineAt(0).naturalTextWidth(), (paper.width() - 72) * 0.8);
    EXPECT_GT(document->pageCount(), 1);

    PlainTextPrint::print(text, pdf);
    EXPECT_EQ(pdf.pageLayout().margins(QPageLayout::Point), QMarginsF());
}
