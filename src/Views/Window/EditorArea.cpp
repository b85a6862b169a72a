#include "Views/Window/EditorArea.h"

#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/Window/PaneView.h"
#include "Views/Window/SplitHandle.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

// ---- Geometry

EditorAreaLayout EditorAreaLayout::compute(QSize size, int paneCount, bool sideBySide, double fraction, bool showPreview,
                                           double previewWidth)
{
    EditorAreaLayout l;
    const int w = std::max(0, size.width());
    const int h = std::max(0, size.height());
    const int preview = qRound(previewWidth);
    // Narrower than the preview: the groups get nothing, never a negative width.
    l.blockWidth = showPreview ? std::max(0, w - (preview + 1)) : w;
    if (showPreview) {
        l.previewHandle = QRect(l.blockWidth, 0, 1, h);
        l.preview = QRect(l.blockWidth + 1, 0, preview, h);
    }
    const int bw = l.blockWidth;
    if (paneCount < 2) {
        l.first = QRect(0, 0, bw, h);
    } else if (sideBySide) {
        const int first = std::max(minFirstWidth, int(qRound(fraction * bw)));
        l.first = QRect(0, 0, first, h);
        l.splitHandle = QRect(first, 0, 1, h);
        l.second = QRect(first + 1, 0, std::max(0, bw - first - 1), h);
    } else {
        const int first = std::max(minFirstHeight, int(qRound(fraction * h)));
        l.first = QRect(0, 0, bw, first);
        l.splitHandle = QRect(0, first, bw, 1);
        l.second = QRect(0, first + 1, bw, std::max(0, h - first - 1));
    }
    return l;
}

double EditorAreaLayout::dragFraction(double fraction, double distance, double length)
{
    return std::max(minFraction, std::min(maxFraction, fraction + distance / std::max(length, 1.0)));
}

double EditorAreaLayout::dragPreviewWidth(double width, double distance, double areaWidth)
{
    return std::max(minPreviewWidth, std::min(width - distance, areaWidth - minPanesWidth));
}

// ---- The preview column

namespace {

class PreviewHeader : public QWidget
{
public:
    PreviewHeader(Workspace &workspace, WindowServices &services, QWidget *parent) : QWidget(parent)
    {
        setFixedHeight(30);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(8, 0, 8, 0);
        row->setSpacing(4);
        icon_ = new QLabel(this);
        title_ = new QLabel(L("Vista previa"), this);
        QFont font = ViewStyle::font(ViewStyle::TextStyle::caption);
        font.setWeight(QFont::DemiBold);
        title_->setFont(font);
        row->addWidget(icon_);
        row->addWidget(title_);
        row->addStretch(1);
        refresh_ = new QToolButton(this);
        refresh_->setObjectName(QStringLiteral("previewRefresh"));
        refresh_->setAutoRaise(true);
        refresh_->setToolTip(L("Refrescar"));
        refresh_->setEnabled(bool(services.renderPreviewNow));
        QObject::connect(refresh_, &QToolButton::clicked, this, [&services] {
            if (services.renderPreviewNow)
                services.renderPreviewNow();
        });
        close_ = new QToolButton(this);
        close_->setObjectName(QStringLiteral("previewClose"));
        close_->setAutoRaise(true);
        QObject::connect(close_, &QToolButton::clicked, this, [&workspace] { workspace.setShowPreview(false); });
        for (QToolButton *b : {refresh_, close_}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setIconSize(QSize(12, 12));
            row->addWidget(b);
        }
        applyColors();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            applyColors();
    }

private:
    void applyColors()
    {
        const QColor secondary = ViewStyle::secondary(palette());
        icon_->setPixmap(SymbolImage::pixmap(QStringLiteral("eye"), secondary, 12, devicePixelRatioF()));
        ViewStyle::setTextColor(title_, secondary);
        refresh_->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), secondary));
        close_->setIcon(SymbolImage::icon(QStringLiteral("xmark"), secondary));
    }

    QLabel *icon_;
    QLabel *title_;
    QToolButton *refresh_;
    QToolButton *close_;
};

class Divider : public QWidget
{
public:
    explicit Divider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ViewStyle::separator(palette())); }
};

}

// ---- EditorArea

EditorArea::EditorArea(Workspace &workspace, WindowServices &services, QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services)
{
    splitHandle_ = makeSplitHandle(SplitHandle::Axis::horizontal);
    previewHandle_ = new SplitHandle(SplitHandle::Axis::horizontal, [this](qreal d) {
        previewWidth_ = EditorAreaLayout::dragPreviewWidth(previewWidth_, d, width());
        relayout();
    }, this);
    splitHandle_->hide();
    previewHandle_->hide();

    for (auto signal : {&Workspace::panesChanged, &Workspace::changed})
        connect(&workspace_, signal, this, &EditorArea::scheduleRefresh);
    connect(&workspace_, &Workspace::splitVerticalChanged, this, &EditorArea::relayout);
    connect(&workspace_, &Workspace::showPreviewChanged, this, &EditorArea::updatePreview);
    refresh();
    updatePreview();
}

std::vector<PaneView *> EditorArea::paneViews() const
{
    std::vector<PaneView *> views;
    for (const QUuid &id : shown_)
        if (const auto it = views_.find(id); it != views_.end() && it->second)
            views.push_back(it->second);
    return views;
}

void EditorArea::scheduleRefresh()
{
    refreshLater_.schedule(0, [this] { refresh(); });
}

void EditorArea::refresh()
{
    refreshLater_.cancel();
    std::vector<QUuid> wanted;
    const auto &panes = workspace_.panes();
    for (size_t i = 0; i < panes.size() && i < 2; ++i)
        wanted.push_back(panes[i]->id());
    if (wanted != shown_) {
        // Groups that stay keep their view (and its editors); the others go.
        for (auto it = views_.begin(); it != views_.end();) {
            if (std::find(wanted.begin(), wanted.end(), it->first) == wanted.end()) {
                if (it->second) {
                    it->second->hide();
                    it->second->deleteLater();
                }
                it = views_.erase(it);
            } else {
                ++it;
            }
        }
        for (size_t i = 0; i < wanted.size(); ++i)
            if (!views_.count(wanted[i])) {
                auto *view = new PaneView(workspace_, services_, panes[i], this);
                view->show();
                views_[wanted[i]] = view;
            }
        shown_ = wanted;
    }
    relayout();
}

void EditorArea::updatePreview()
{
    const bool show = workspace_.showPreview();
    if (show && !previewColumn_) {
        previewColumn_ = makePreviewColumn();
        previewColumn_->show();
    } else if (!show && previewColumn_) {
        previewColumn_->hide();
        previewColumn_->deleteLater();
        previewColumn_ = nullptr;
    }
    relayout();
}

QWidget *EditorArea::makePreviewColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("previewColumn"));
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(new PreviewHeader(workspace_, services_, column));
    stack->addWidget(new Divider(column));
    QWidget *content = services_.makePreviewPane ? services_.makePreviewPane() : nullptr;
    if (!content)
        content = new QWidget(column);
    stack->addWidget(content, 1);
    return column;
}

SplitHandle *EditorArea::makeSplitHandle(SplitHandle::Axis axis)
{
    return new SplitHandle(axis, [this](qreal d) {
        const EditorAreaLayout now = EditorAreaLayout::compute(size(), int(shown_.size()), workspace_.splitVertical(),
                                                               fraction_, bool(previewColumn_), previewWidth_);
        const double length = workspace_.splitVertical() ? now.blockWidth : height();
        fraction_ = EditorAreaLayout::dragFraction(fraction_, d, length);
        relayout();
    }, this);
}

void EditorArea::relayout()
{
    const auto views = paneViews();
    const EditorAreaLayout l = EditorAreaLayout::compute(size(), int(views.size()), workspace_.splitVertical(), fraction_,
                                                         bool(previewColumn_), previewWidth_);
    if (!views.empty())
        views[0]->setGeometry(l.first);
    if (views.size() > 1)
        views[1]->setGeometry(l.second);
    const bool split = views.size() > 1;
    if (split) {
        // One handle serves both orientations; it follows the direction of the split.
        const auto axis = workspace_.splitVertical() ? SplitHandle::Axis::horizontal : SplitHandle::Axis::vertical;
        if (splitHandle_->axis() != axis) {
            splitHandle_->hide();
            splitHandle_->deleteLater();
            splitHandle_ = makeSplitHandle(axis);
        }
        splitHandle_->setGeometry(l.splitHandle);
    }
    splitHandle_->setVisible(split);
    if (previewColumn_) {
        previewHandle_->setGeometry(l.previewHandle);
        previewColumn_->setGeometry(l.preview);
    }
    previewHandle_->setVisible(bool(previewColumn_));
}

void EditorArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}
