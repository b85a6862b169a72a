#pragma once
// The strip at the window's left edge: one button per sidebar mode (a second click on the
// shown mode hides the sidebar), a green dot while a server is connected, the number of Git
// status entries, and at its foot the terminal toggle and the settings button.
#include <QAbstractButton>
#include <QWidget>

#include <optional>

class Workspace;
struct WindowServices;
enum class SidebarMode;

class ActivityButton : public QAbstractButton
{
    Q_OBJECT
public:
    ActivityButton(QString symbol, int symbolSize, QSize frame, QWidget *parent = nullptr);

    // Accent while selected, secondary otherwise.
    void setSelected(bool selected);
    bool selected() const { return selected_; }
    // A number on an accent capsule at the top-right corner (empty: none).
    void setBadgeText(const QString &text);
    QString badgeText() const { return badgeText_; }
    // A small green dot at the top-right corner.
    void setDot(bool dot);
    bool dot() const { return dot_; }
    // Where the badge or the dot is drawn, in the button's coordinates (empty without one).
    QRect badgeRect() const;

    QSize sizeHint() const override { return frame_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    int symbolSize_;
    QSize frame_;
    bool selected_ = false;
    QString badgeText_;
    bool dot_ = false;
};

class ActivityBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int barWidth = 44;
    ActivityBar(Workspace &workspace, WindowServices &services, QWidget *parent = nullptr);

    ActivityButton *modeButton(SidebarMode mode) const;
    ActivityButton *terminalButton() const { return terminal_; }
    ActivityButton *settingsButton() const { return settings_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateModes();
    void updateBadges();
    void updateTerminal();

    Workspace &workspace_;
    WindowServices &services_;
    std::vector<ActivityButton *> modes_;
    ActivityButton *terminal_;
    ActivityButton *settings_;
};
