#pragma once
// The transient message at the bottom of the window: a capsule that slides in from the bottom
// edge while fading in, and leaves the same way. It takes no mouse events: clicks reach
// whatever lies under it.
#include <QWidget>

#include <optional>

class QVariantAnimation;

class ToastView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int durationMs = 180;
    static constexpr int bottomGap = 40;
    explicit ToastView(QWidget *parent = nullptr);

    // Shows a message (none: leaves). The owner places the view with placeIn().
    void setMessage(const std::optional<QString> &message);
    QString text() const { return text_; }
    // The text as drawn in the capsule: cut with "…" only where the window is too narrow.
    QString shownText() const;
    // 0 while gone, 1 while fully shown.
    qreal progress() const { return progress_; }
    // Puts the capsule centred at the bottom of `area`, slid and faded by the progress.
    void placeIn(const QRect &area);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    qreal progress_ = 0;
    QRect area_;
    QVariantAnimation *animation_;
};
