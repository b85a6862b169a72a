#pragma once
// The space right of the sidebar and above the bottom panel: one editor group, or two side by
// side or one above the other with a handle between them, and on demand the preview column at
// the right edge behind its own handle. The share of the first group and the preview's width
// belong to this view: they start at 0.5 and 420 px at each launch and change only by dragging.
#include <QPointer>
#include <QRect>
#include <QUuid>
#include <QWidget>

#include <map>

#include "Platform/MainQueue.h"
#include "Views/Window/SplitHandle.h"

class PaneView;
class Workspace;
struct WindowServices;

// Where the parts of the area go for a given size and state.
struct EditorAreaLayout {
    static constexpr int minFirstWidth = 120;
    static constexpr int minFirstHeight = 80;
    static constexpr double minFraction = 0.15;
    static constexpr double maxFraction = 0.85;
    static constexpr double minPreviewWidth = 200;
    static constexpr double minPanesWidth = 300;

    int blockWidth = 0; // the width the groups are laid out for
    QRect first;
    QRect splitHandle;  // empty with one group
    QRect second;       // empty with one group
    QRect previewHandle; // empty without the preview
    QRect preview;

    static EditorAreaLayout compute(QSize size, int paneCount, bool sideBySide, double fraction, bool showPreview,
                                    double previewWidth);
    // The share after a drag of the groups' handle; `length` is the block's width side by side
    // or the area's height one above the other.
    static double dragFraction(double fraction, double distance, double length);
    // The preview's width after a drag of its handle, in an area `areaWidth` wide.
    static double dragPreviewWidth(double width, double distance, double areaWidth);
};

class EditorArea : public QWidget
{
    Q_OBJECT
public:
    EditorArea(Workspace &workspace, WindowServices &services, QWidget *parent = nullptr);

    double fraction() const { return fraction_; }
    double previewWidth() const { return previewWidth_; }
    // The groups shown, first then second.
    std::vector<PaneView *> paneViews() const;
    SplitHandle *splitHandle() const { return splitHandle_; }
    SplitHandle *previewHandle() const { return previewHandle_; }
    QWidget *previewColumn() const { return previewColumn_; }
    // Brings the groups in line with the workspace now.
    void refresh();

    QSize minimumSizeHint() const override { return {0, 0}; }
    QSize sizeHint() const override { return {600, 400}; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRefresh();
    void relayout();
    void updatePreview();
    QWidget *makePreviewColumn();
    SplitHandle *makeSplitHandle(SplitHandle::Axis axis);

    Workspace &workspace_;
    WindowServices &services_;
    double fraction_ = 0.5;
    double previewWidth_ = 420;
    std::map<QUuid, QPointer<PaneView>> views_;
    std::vector<QUuid> shown_; // pane ids in order
    SplitHandle *splitHandle_;
    SplitHandle *previewHandle_;
    QPointer<QWidget> previewColumn_;
    DelayedCall refreshLater_; // the state a row of changes ends in, once
};
