#include "Views/Remote/TransferRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QToolTip>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Remote/Transfer.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/PlainText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Remote/TransferRows.h"
#include "Views/Shared/ViewStyle.h"

namespace {

constexpr int padding = 10;
constexpr int iconSize = 20;
constexpr int buttonSize = 16;
constexpr int barHeight = 6;

Transfer *transferOf(const QModelIndex &index)
{
    const auto *rows = qobject_cast<const TransferRows *>(index.model());
    return rows ? rows->transferAt(index.row()) : nullptr;
}

// What the transfer did to files in its way, after the rest.
QString summaryText(const Transfer &transfer)
{
    return transfer.summary().isEmpty() ? QString() : QStringLiteral(" · ") + transfer.summary();
}

QString bytesText(quint64 bytes, const QLocale &locale)
{
    return locale.formattedDataSize(qint64(bytes), 2, QLocale::DataSizeSIFormat);
}

}

QString TransferRowDelegate::statusText(const Transfer &transfer, const QLocale &locale)
{
    switch (transfer.state()) {
    case Transfer::State::running: {
        QString text = transfer.total() != 0
                           ? L("%1 de %2").arg(bytesText(transfer.bytes(), locale), bytesText(transfer.total(), locale))
                           : bytesText(transfer.bytes(), locale);
        if (!transfer.detail().isEmpty())
            text += QStringLiteral(" · ") + transfer.detail();
        return text;
    }
    case Transfer::State::done:
        return L("Completado") + QStringLiteral(" · ") + transfer.detail() + summaryText(transfer);
    case Transfer::State::cancelled:
        return L("Cancelado") + summaryText(transfer);
    case Transfer::State::failed:
        return transfer.failure() + summaryText(transfer);
    }
    return {};
}

QRect TransferRowDelegate::cancelRect(const QRect &row)
{
    return QRect(row.right() - padding - buttonSize + 1, row.center().y() - buttonSize / 2, buttonSize, buttonSize);
}

QSize TransferRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width() > 0 ? option.rect.width() : 300, rowHeight);
}

void TransferRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Transfer *transfer = transferOf(index);
    if (!transfer)
        return;
    const QPalette &palette = option.palette;
    const bool dark = ViewStyle::isDark(palette);
    const QRect row = option.rect;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->save();
    painter->setClipRect(row, Qt::IntersectClip);

    // Direction.
    const QRect icon(row.left() + padding, row.center().y() - iconSize / 2, iconSize, iconSize);
    painter->drawPixmap(icon, SymbolImage::pixmap(transfer->upload ? QStringLiteral("arrow.up.circle")
                                                                    : QStringLiteral("arrow.down.circle"),
                                                  ViewStyle::accent(palette), iconSize, ratio));

    const bool running = transfer->state() == Transfer::State::running;
    const int left = icon.right() + 1 + padding;
    const int right = running ? cancelRect(row).left() - padding : row.right() - padding;
    const int width = std::max(0, right - left);

    // Name and site.
    const QFont nameFont = ViewStyle::systemFont(12, QFont::Medium);
    const QFont caption = ViewStyle::font(ViewStyle::TextStyle::caption);
    const QFont small = ViewStyle::font(ViewStyle::TextStyle::caption2);
    const QFontMetrics nameMetrics(nameFont);
    const QFontMetrics captionMetrics(caption);
    const QFontMetrics smallMetrics(small);

    int statusHeight = captionMetrics.height();
    if (running)
        statusHeight = barHeight + 2 + smallMetrics.height();
    else if (transfer->state() == Transfer::State::failed)
        statusHeight = captionMetrics.height() * 2;
    const int contentHeight = nameMetrics.height() + 2 + statusHeight;
    int y = row.top() + std::max(2, (row.height() - contentHeight) / 2);

    painter->setFont(nameFont);
    painter->setPen(ViewStyle::primary(palette));
    const QString name = DenseRowDelegate::oneLine(transfer->name, nameMetrics, width, Qt::ElideMiddle);
    painter->drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter, name);
    const int siteLeft = left + nameMetrics.horizontalAdvance(name) + 8;
    if (siteLeft < right) {
        painter->setFont(caption);
        painter->setPen(ViewStyle::secondary(palette));
        painter->drawText(QRect(siteLeft, y, right - siteLeft, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          DenseRowDelegate::oneLine(transfer->siteName, captionMetrics, right - siteLeft));
    }
    y += nameMetrics.height() + 2;

    // Names and a server's words are in it.
    const QString status = LiteralText::messageLine(statusText(*transfer));
    switch (transfer->state()) {
    case Transfer::State::running: {
        QStyleOptionProgressBar bar;
        bar.rect = QRect(left, y, width, barHeight);
        bar.minimum = 0;
        bar.maximum = 1000;
        bar.progress = int(transfer->fraction() * 1000);
        bar.palette = palette;
        bar.state = QStyle::State_Enabled | QStyle::State_Horizontal;
        bar.textVisible = false;
        QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
        y += barHeight + 2;
        painter->setFont(small);
        painter->setPen(ViewStyle::secondary(palette));
        painter->drawText(QRect(left, y, width, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          smallMetrics.elidedText(status, Qt::ElideRight, width));
        // Cancel.
        painter->drawPixmap(cancelRect(row), SymbolImage::pixmap(QStringLiteral("xmark.circle.fill"),
                                                                 ViewStyle::secondary(palette), buttonSize, ratio));
        break;
    }
    case Transfer::State::done:
    case Transfer::State::cancelled:
        painter->setFont(caption);
        painter->setPen(transfer->state() == Transfer::State::done ? ViewStyle::named(ViewStyle::Named::green, dark)
                                                                   : ViewStyle::secondary(palette));
        painter->drawText(QRect(left, y, width, captionMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          captionMetrics.elidedText(status, Qt::ElideRight, width));
        break;
    case Transfer::State::failed: {
        painter->setFont(caption);
        painter->setPen(ViewStyle::named(ViewStyle::Named::red, dark));
        // At most two lines: the second ends with an ellipsis when more would follow.
        const QRect box(left, y, width, captionMetrics.height() * 2);
        QString shown = status;
        if (captionMetrics.boundingRect(box, Qt::TextWordWrap, shown).height() > box.height()) {
            while (shown.size() > 1
                   && captionMetrics.boundingRect(box, Qt::TextWordWrap, shown + QChar(0x2026)).height() > box.height())
                shown.chop(std::max<qsizetype>(1, shown.size() / 20));
            shown += QChar(0x2026);
        }
        painter->drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown);
        break;
    }
    }
    painter->restore();
}

bool TransferRowDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        Transfer *transfer = transferOf(index);
        if (transfer && transfer->state() == Transfer::State::running && mouse->button() == Qt::LeftButton
            && cancelRect(option.rect).contains(mouse->position().toPoint())) {
            transfer->cancel();
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool TransferRowDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const Transfer *transfer = transferOf(index);
    if (event->type() == QEvent::ToolTip && transfer && transfer->state() == Transfer::State::running
        && cancelRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), L("Cancelar"), view);
        return true;
    }
    // A finished row's whole text, which one line may cut.
    if (event->type() == QEvent::ToolTip && transfer && transfer->state() != Transfer::State::running
        && !transfer->summary().isEmpty()) {
        QToolTip::showText(event->globalPos(), plainToolTipMessage(statusText(*transfer)), view);
        return true;
    }
    QToolTip::hideText();
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
