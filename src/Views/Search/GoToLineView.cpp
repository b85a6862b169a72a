#include "Views/Search/GoToLineView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"
#include "Workspace/WorkspaceFiles.h"

namespace {
constexpr int margin = 12;
constexpr qreal cornerRadius = 10;

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x0B) || c == QChar(0x0C) || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

bool isBlank(QChar c)
{
    return c.isSpace() && !isLineBreak(c);
}

// An optional sign and one or more ASCII digits, nothing else, within 64 bits.
std::optional<qint64> decimal(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}
}

std::optional<GoToLineView::Target> GoToLineView::target(const QString &text, qint64 currentLine)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    QList<QStringView> pieces;
    for (QStringView piece : QStringView(text).mid(from, to - from).split(u':'))
        if (!piece.isEmpty())
            pieces << piece;
    if (pieces.isEmpty())
        return std::nullopt;
    Target result{currentLine, 1};
    if (const auto number = decimal(pieces[0])) {
        const bool relative = pieces[0][0] == u'+' || pieces[0][0] == u'-';
        result.line = relative ? saturatingAdd(currentLine, *number) : *number;
    }
    if (pieces.size() > 1)
        if (const auto column = decimal(pieces[1]))
            result.column = *column;
    return result;
}

GoToLineView::GoToLineView(Workspace &workspace, QWidget *parent)
    : QWidget(parent), workspace_(workspace), origin_(KeyboardReturn::current(workspace)), field_(new QLineEdit(this)),
      hint_(new QLabel(this))
{
    setFixedWidth(panelWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(6);
    field_->setFrame(false);
    field_->setFont(ViewStyle::systemFont(15));
    QPalette transparent = field_->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(transparent);
    field_->installEventFilter(this);
    column->addWidget(field_);
    hint_->setTextFormat(Qt::PlainText);
    hint_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    column->addWidget(hint_);

    // Its shadow is the window's (PanelShadow), drawn once for its size.

    connect(&workspace_, &Workspace::cursorChanged, this, &GoToLineView::updateTexts);
    connect(&workspace_, &Workspace::changed, this, &GoToLineView::updateTexts);
    updateTexts();
}

void GoToLineView::updateTexts()
{
    const auto document = workspace_.activeDocument();
    const qint64 lines = document ? document->lines().count() : 0;
    field_->setPlaceholderText(L("Línea (1–") + QString::number(lines) + L("), o línea:columna"));
    hint_->setText(L("Actual: línea ") + QString::number(workspace_.cursor().line) +
                   L(". Usá +10 / -10 para moverte relativo."));
    ViewStyle::setSecondaryTextColor(hint_);
}

void GoToLineView::go()
{
    const auto where = target(field_->text(), workspace_.cursor().line);
    // Valid or not, the entry ends here and the editor the panel came from gets the keyboard.
    PaneEditor *editor = origin_.giveBack(workspace_);
    if (where) {
        if (auto *navigation = dynamic_cast<EditorNavigation *>(editor))
            navigation->goToLine(std::max<qint64>(where->line, 1) - 1, std::max<qint64>(where->column - 1, 0));
    }
    workspace_.setShowGoToLine(false);
}

void GoToLineView::dismiss()
{
    origin_.giveBack(workspace_);
    workspace_.setShowGoToLine(false);
}

bool GoToLineView::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == field_ && (type == QEvent::KeyPress || type == QEvent::ShortcutOverride)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            if (type == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            if (key == Qt::Key_Escape)
                dismiss();
            else
                go();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GoToLineView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    KeyboardReturn::take(field_);
    // Again once the turn that showed it is over, whatever focused something else meanwhile.
    QPointer<QLineEdit> field(field_);
    MainQueue::async([field] {
        if (field && field->isVisible())
            KeyboardReturn::take(field);
    });
}

void GoToLineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(path, ViewStyle::windowBackground(palette()));
    painter.setPen(ViewStyle::separator(palette()));
    painter.drawPath(path);
}

void GoToLineView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        updateTexts();
}
