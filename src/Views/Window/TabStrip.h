#pragma once
// The tab strip of one pane: its tabs painted side by side (no widget per tab), scrolled
// sideways by the wheel and, animated, to bring a newly active tab into view; then the list
// of the pane's tabs and the new-tab button. A tab activates on a click, closes from its close
// area or with Ctrl held, shows its path as a tooltip and has its context menu. Tabs drag as
// their document's identifier under the program's own format, never as text (TabDrag); a tab
// dropped on a tab of this strip lands as TabDrop says: it moves there (same pane) or is shown
// in this pane too (from the other pane).
//
// Tab widths come from the titles' text widths, cached per document and weight and dropped
// when a title, the font or the palette changes; a layout keeps the widths of the tabs at
// either end that the one before laid out, so laying out many tabs measures only what
// changed. Changes to the tabs are settled once a turn of the event loop (the tabs laid out,
// the active one scrolled into view), so that a burst of opens costs each tab the same however
// many are open. A document's title and unsaved mark are followed through the workspace's
// relays, so nothing is connected or handed over per tab.
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "Platform/MainQueue.h"

class EditorDocument;
class FileExplorer;
class Pane;
class QMenu;
class QMimeData;
class QToolButton;
class QVariantAnimation;
class Workspace;
struct WindowServices;

class TabStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int stripHeight = 32;
    static constexpr int tabHeight = 31;
    static constexpr int controlWidth = 26;
    static constexpr int leadingSpace = 10;
    static constexpr int trailingSpace = 6;
    static constexpr int partSpacing = 6;
    static constexpr int iconSide = 12;
    static constexpr int closeSide = 16;
    static constexpr int scrollDurationMs = 120;

    TabStrip(Workspace &workspace, Pane &pane, FileExplorer &explorer, WindowServices &services, QWidget *parent = nullptr);
    ~TabStrip() override;

    // One laid-out tab: its document and where it lies in the strip's content (before scrolling).
    struct Tab {
        QUuid id;
        int x;
        int width;
    };
    const std::vector<Tab> &tabs() const;
    // How many tabs the layouts so far measured (looked up and sized); those a layout keeps from
    // the one before are not counted.
    quint64 measuredTabs() const { return measuredTabs_; }
    // A tab's rectangle in widget coordinates (scrolled), its close area, the tab at a point.
    QRect tabRect(const QUuid &id) const;
    QRect closeRect(const QUuid &id) const;
    std::optional<QUuid> tabAt(const QPoint &pos) const;
    // The part of the strip that shows tabs (the controls sit to its right).
    QRect tabArea() const;

    int scrollOffset() const { return scroll_; }
    int maxScroll() const;
    bool isScrolling() const;
    // Ends a running scroll animation at its target.
    void finishScrolling();

    QToolButton *listButton() const { return listButton_; }
    QToolButton *newTabButton() const { return newTab_; }
    // The menus, built from the current state (the caller owns them).
    QMenu *tabMenu(const QUuid &id);
    QMenu *listMenu();

    // What a tab draws for its close area.
    enum class CloseLook { none, dot, cross, crossHighlighted };
    CloseLook closeLook(const QUuid &id) const;
    std::optional<QUuid> hovered() const { return hover_; }
    bool hoveringClose() const { return hoverClose_; }

    // Drops onto tabs. The tab under a tab drag carries the marker; leaving a tab clears it
    // only while it is still that tab's, so a late exit from the previous tab keeps it.
    std::optional<QUuid> dropTarget() const { return dropTarget_; }
    void dropEntered(const QUuid &target);
    void dropExited(const QUuid &target);
    // Answers at once whether the drop is taken; the change to the tabs follows on the next
    // turn of the main queue, with this pane's tabs looked up again then.
    bool performDrop(const QUuid &target, const QMimeData &data);
    bool performDrop(const QUuid &target, const std::optional<QUuid> &dragged);
    // The payload of a tab drag (TabDrag::data).
    static QMimeData *dragData(const QUuid &id);
    // Whether a drag is one this strip's tabs take: a tab's, by its formats.
    static bool takesDrag(const QMimeData &data);

    // Closes the tabs right of `id` in this pane, going on past cancelled questions.
    void closeToTheRight(const QUuid &id);
    // Shows the document in the other pane too (opening it when there is one pane).
    void cloneToOtherPane(const QUuid &id);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    std::shared_ptr<EditorDocument> document(const QUuid &id) const;
    bool isActivePane() const;
    QUuid activeTab() const;
    // The tabs or the documents changed: laid out when next needed, settled on the next turn.
    void invalidateLayout();
    // A document's title changed: its tab, if this strip measured it, is measured again.
    void retitled(const QUuid &id);
    // Keeps the scroll within the tabs and shows the active tab if it became active since.
    void settle();
    void revealActive();
    void ensureLayout() const;
    int titleWidth(const EditorDocument &doc, bool active) const;
    QString titleText(const EditorDocument &doc, bool active) const;
    void activeChanged();
    void scrollTo(int offset, bool animated);
    void setHover(std::optional<QUuid> tab, bool close);
    void updateHover(const QPoint &pos);
    void placeControls();
    void startDrag(const QUuid &id);

    Workspace &workspace_;
    QPointer<Pane> pane_;
    QUuid paneID_;
    QPointer<FileExplorer> explorer_;
    WindowServices &services_;
    QFontMetrics regularMetrics_;
    QFontMetrics mediumMetrics_;
    QToolButton *listButton_;
    QToolButton *newTab_;
    QVariantAnimation *scrollAnimation_;
    int scroll_ = 0;

    struct Widths {
        int regular = -1;
        int medium = -1;
        QString title; // the title measured
    };
    mutable QHash<QUuid, Widths> widths_;
    mutable std::vector<Tab> tabs_;
    mutable bool layoutValid_ = false;
    mutable int contentWidth_ = 0;
    // What the last layout was made with: the layout after it keeps the widths of the tabs it
    // shares at either end, unless a title or the font changed since or a document went.
    mutable QUuid laidOutActive_;
    mutable size_t laidOutDocuments_ = 0;
    mutable bool reuseWidths_ = false;
    mutable quint64 measuredTabs_ = 0;

    DelayedCall settleSoon_;
    bool revealActive_ = false;
    std::optional<QUuid> hover_;
    bool hoverClose_ = false;
    std::optional<QUuid> dropTarget_;
    std::optional<QUuid> pressed_;
    bool pressedClose_ = false;
    QPoint pressPos_;
    bool workspaceGone_ = false;
};
