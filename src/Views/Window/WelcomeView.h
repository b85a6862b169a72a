#pragma once
// The page an editor pane shows when it has no document: the program's name, five tiles for
// the usual first steps, the most recent files and a reminder of the palette's shortcuts.
#include <QAbstractButton>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class Workspace;
struct WindowServices;

// One tile: a symbol, a title and a shortcut caption on a rounded fill that strengthens under
// the pointer.
class WelcomeButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr QSize tileSize{120, 92};
    WelcomeButton(const QString &icon, const QString &title, const QString &shortcut, QWidget *parent = nullptr);

    QString caption() const { return shortcut_; }
    bool hover() const { return hover_; }
    QSize sizeHint() const override { return tileSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString icon_;
    QString shortcut_;
    bool hover_ = false;
};

class WelcomeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int maxRecent = 8;
    WelcomeView(Workspace &workspace, WindowServices &services, QWidget *parent = nullptr);

    QList<WelcomeButton *> tiles() const { return tiles_; }
    // The recent-file rows shown, in order (empty when the list is hidden).
    QList<QAbstractButton *> recentRows() const;
    QWidget *recentList() const { return recent_; }
    QLabel *hint() const { return hint_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rebuildRecent();
    void applyColors();

    Workspace &workspace_;
    WindowServices &services_;
    QList<WelcomeButton *> tiles_;
    QLabel *logo_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QWidget *recent_ = nullptr;
    QVBoxLayout *recentRowsLayout_ = nullptr;
    QLabel *recentHeading_ = nullptr;
    QLabel *hint_ = nullptr;
};
