#include "Views/Sidebar/OpenEditorsSection.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPaintEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include "Editor/EditorDocument.h"
#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Views/Shared/DenseList.h"
#include "Views/Shared/FileIcon.h"
#include "Views/Shared/ListOpening.h"
#include "Views/Shared/PlainText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"

OpenEditorsSection::OpenEditorsSection(Workspace &workspace, UserDefaults &defaults, QWidget *parent)
    : QWidget(parent), workspace_(workspace), defaults_(defaults), saveAll_(new QToolButton(this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    saveAll_->setAutoRaise(true);
    saveAll_->setFocusPolicy(Qt::NoFocus);
    saveAll_->setText(L("Guardar todo"));
    saveAll_->setFont(ViewStyle::systemFont(10));
    saveAll_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    applyColors();
    connect(saveAll_, &QToolButton::clicked, this, [this] { workspace_.saveAll(); });
    ListOpening::install(this, workspace_);

    connect(&workspace_, &Workspace::documentsChanged, this, [this] {
        followSoon_.schedule(0, [this] { followDocuments(); });
        update();
    });
    connect(&workspace_, &Workspace::documentDirtyChanged, this, [this] { refresh(); });
    connect(&workspace_, &Workspace::documentRetitled, this, [this] { update(); });
    for (auto signal : {&Workspace::changed, &Workspace::activePaneIDChanged, &Workspace::panesChanged})
        connect(&workspace_, signal, this, [this] { update(); });
    followDocuments();
}

OpenEditorsSection::~OpenEditorsSection() = default;

bool OpenEditorsSection::isExpanded() const
{
    const QVariant stored = defaults_.object(expandedKey);
    return stored.isValid() ? UserDefaults::toBool(stored) : true;
}

void OpenEditorsSection::setExpanded(bool expanded)
{
    defaults_.set(expandedKey, expanded);
    refresh();
}

void OpenEditorsSection::followDocuments()
{
    followSoon_.cancel();
    refresh();
}

void OpenEditorsSection::refresh()
{
    const int rows = int(workspace_.documents().size());
    setFixedHeight(headerHeight + (isExpanded() ? rows * rowHeight + bottomSpace : 0));
    saveAll_->setVisible(workspace_.anyDirty());
    placeSaveAll();
    if (hovered_ >= rows)
        hovered_ = -1;
    update();
}

void OpenEditorsSection::placeSaveAll()
{
    const QSize size = saveAll_->sizeHint();
    const int height = std::min(size.height(), headerHeight);
    saveAll_->setGeometry(width() - sideInset - size.width(), (headerHeight - height) / 2, size.width(), height);
}

void OpenEditorsSection::applyColors()
{
    QPalette p = saveAll_->palette();
    p.setColor(QPalette::ButtonText, ViewStyle::secondary(palette()));
    saveAll_->setPalette(p);
}

void OpenEditorsSection::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void OpenEditorsSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSaveAll();
}

// ---- Geometry

QRect OpenEditorsSection::rowRect(int row) const
{
    return {0, headerHeight + row * rowHeight, width(), rowHeight};
}

QRect OpenEditorsSection::markRect(int row) const
{
    const QRect r = rowRect(row);
    return {sideInset, r.top(), markWidth, r.height()};
}

int OpenEditorsSection::rowAt(const QPoint &pos) const
{
    if (!isExpanded() || pos.y() < headerHeight || pos.x() < 0 || pos.x() >= width())
        return -1;
    const int row = (pos.y() - headerHeight) / rowHeight;
    return row < int(workspace_.documents().size()) ? row : -1;
}

std::shared_ptr<EditorDocument> OpenEditorsSection::documentAt(int row) const
{
    const auto &docs = workspace_.documents();
    return row >= 0 && row < int(docs.size()) ? docs[size_t(row)] : nullptr;
}

OpenEditorsSection::RowLook OpenEditorsSection::look(int row) const
{
    const auto active = workspace_.activeDocument();
    return look(row, active ? active->id() : QUuid());
}

OpenEditorsSection::RowLook OpenEditorsSection::look(int row, const QUuid &activeID) const
{
    const auto doc = documentAt(row);
    if (!doc)
        return {};
    const bool hover = row == hovered_;
    RowLook look;
    look.mark = !doc->isDirty() || hover ? QStringLiteral("xmark") : QStringLiteral("circle.fill");
    look.markVisible = hover || doc->isDirty();
    if (doc->remote()) {
        look.icon = QStringLiteral("network");
        look.iconColor = ViewStyle::named(ViewStyle::Named::green, palette());
    } else {
        const FileIcon::Icon icon = FileIcon::symbol(doc->title(), false);
        look.icon = icon.symbol;
        look.iconColor = icon.color(palette());
    }
    look.active = !activeID.isNull() && activeID == doc->id();
    return look;
}

// ---- Painting

void OpenEditorsSection::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const qreal ratio = devicePixelRatioF();
    const QColor secondary = ViewStyle::secondary(pal);
    const bool expanded = isExpanded();

    // Header: chevron, title, count.
    int x = sideInset;
    const int middle = headerHeight / 2;
    const int chevronSide = 9;
    p.drawPixmap(x + (markWidth - chevronSide) / 2, middle - chevronSide / 2,
                 SymbolImage::pixmap(expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"), secondary,
                                     chevronSide, ratio));
    x += markWidth + 4;
    const QFont titleFont = ViewStyle::systemFont(10, QFont::DemiBold);
    const QString title = L("ABIERTOS");
    p.setFont(titleFont);
    p.setPen(secondary);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title);
    p.drawText(QRect(x, 0, titleWidth, headerHeight), Qt::AlignVCenter | Qt::AlignLeft, title);
    x += titleWidth + 4;
    const QFont countFont = ViewStyle::systemFont(10);
    p.setFont(countFont);
    p.drawText(QRect(x, 0, std::max(0, width() - x), headerHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QString::number(workspace_.documents().size()));
    if (!expanded)
        return;

    const QFont nameFont = ViewStyle::systemFont(12);
    const QFontMetrics nameMetrics(nameFont);
    const auto &docs = workspace_.documents();
    const auto active = workspace_.activeDocument();
    const QUuid activeID = active ? active->id() : QUuid();
    // Only the rows the paint reaches: a list of thousands costs a paint what the few shown do.
    const QRect reached = event->rect();
    const int firstRow = std::max(0, (reached.top() - headerHeight) / rowHeight);
    const int endRow = std::min(int(docs.size()), std::max(0, (reached.bottom() - headerHeight) / rowHeight + 1));
    for (int row = firstRow; row < endRow; ++row) {
        const QRect r = rowRect(row);
        const RowLook look = this->look(row, activeID);
        if (look.active)
            p.fillRect(r, ViewStyle::withOpacity(ViewStyle::accent(pal), 0.18));
        else if (row == hovered_)
            p.fillRect(r, ViewStyle::withOpacity(ViewStyle::primary(pal), 0.05));

        const int rowMiddle = r.center().y();
        if (look.markVisible) {
            const bool cross = look.mark == QLatin1String("xmark");
            const int side = cross ? 8 : 6;
            const QPixmap mark = SymbolImage::pixmap(look.mark, ViewStyle::primary(pal), side, ratio);
            p.drawPixmap(sideInset + (markWidth - side) / 2, rowMiddle - side / 2, mark);
        }
        int left = sideInset + markWidth + 6;
        const int iconSide = 12;
        p.drawPixmap(left, rowMiddle - iconSide / 2, SymbolImage::pixmap(look.icon, look.iconColor, iconSide, ratio));
        left += iconSide + 6;
        const QRect text(left, r.top(), std::max(0, r.right() - sideInset - left), r.height());
        p.setFont(nameFont);
        p.setPen(ViewStyle::primary(pal));
        p.setClipRect(r); // a name's glyphs never reach another row
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   DenseRowDelegate::oneLine(docs[size_t(row)]->title(), nameMetrics, text.width()));
        p.setClipping(false);
    }
}

// ---- Pointer

void OpenEditorsSection::setHovered(int row)
{
    if (row == hovered_)
        return;
    hovered_ = row;
    update();
}

void OpenEditorsSection::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(rowAt(event->position().toPoint()));
}

void OpenEditorsSection::leaveEvent(QEvent *)
{
    setHovered(-1);
}

void OpenEditorsSection::mousePressEvent(QMouseEvent *event)
{
    pressedRow_ = -1;
    pressedMark_ = false;
    pressedHeader_ = false;
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    if (pos.y() < headerHeight) {
        pressedHeader_ = true;
        return;
    }
    pressedRow_ = rowAt(pos);
    pressedMark_ = pressedRow_ >= 0 && markRect(pressedRow_).contains(pos);
}

void OpenEditorsSection::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(pressedHeader_, false)) {
        if (pos.y() >= 0 && pos.y() < headerHeight && rect().contains(pos))
            setExpanded(!isExpanded());
        return;
    }
    const int row = std::exchange(pressedRow_, -1);
    const bool mark = std::exchange(pressedMark_, false);
    if (row < 0 || rowAt(pos) != row)
        return;
    const auto doc = documentAt(row);
    if (!doc)
        return;
    if (mark && markRect(row).contains(pos))
        workspace_.close(doc, nullptr, false);
    else if (!mark) {
        ListOpening::opening(this);
        workspace_.activate(doc, nullptr);
    }
}

bool OpenEditorsSection::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const auto doc = documentAt(rowAt(help->pos())))
            QToolTip::showText(help->globalPos(), plainToolTip(doc->pathDescription()), this, rowRect(rowAt(help->pos())));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}
