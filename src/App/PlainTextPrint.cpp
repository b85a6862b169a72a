#include "App/PlainTextPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr qreal marginPoints = 36; // each side: 72 points in all

qreal pixelsPerPoint(const QPagedPaintDevice &device)
{
    return device.logicalDpiX() / 72.0;
}

}

namespace PlainTextPrint {

std::unique_ptr<QTextDocument> layOut(const QString &text, QPagedPaintDevice &device)
{
    auto document = std::make_unique<QTextDocument>();
    document->documentLayout()->setPaintDevice(&device);
    document->setDocumentMargin(0);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    font.setWeight(QFont::Normal);
    document->setDefaultFont(font);
    document->setPlainText(text);
    const qreal scale = pixelsPerPoint(device);
    const QSizeF paper = device.pageLayout().fullRect(QPageLayout::Point).size();
    // A page size of its own: laid out in pages, without the margins and numbers Qt adds.
    document->setPageSize(QSizeF((paper.width() - 2 * marginPoints) * scale, (paper.height() - 2 * marginPoints) * scale));
    return document;
}

void print(const QString &text, QPagedPaintDevice &device)
{
    // The whole sheet is ours: no margins of the device's own.
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const std::unique_ptr<QTextDocument> document = layOut(text, device);
    const qreal margin = marginPoints * pixelsPerPoint(device);
    const QSizeF page = document->pageSize();
    QPainter painter(&device);
    painter.setPen(Qt::black);
    for (int i = 0; i < document->pageCount(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(margin, margin - i * page.height());
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette.setColor(QPalette::Text, Qt::black);
        document->documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

}
