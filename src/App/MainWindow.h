#pragma once
// The single main window: fixed title, minimum size, and a frame remembered between runs.
#include <QMainWindow>
#include <QRect>

#include "Platform/MainQueue.h"

#include <functional>
#include <optional>

class UserDefaults;

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr QSize contentSize{1320, 860};
    static constexpr QSize minimumFrame{640, 420};
    static constexpr QSize smallestRemembered{900, 560};
    static inline const QString frameKey = QStringLiteral("ZudeZARMainWindow");

    explicit MainWindow(UserDefaults &store, QWidget *parent = nullptr);

    // Replaces the root view (the window owns it).
    void setRootView(QWidget *view);
    QWidget *rootView() const { return centralWidget(); }

    // Applies the remembered frame when it is large enough, else the default size centred.
    // Answers whether the remembered frame was used.
    bool restoreFrame();
    // The frame text stored under frameKey: "x y width height".
    static QString frameText(const QRect &frame);
    static std::optional<QRect> parseFrame(const QString &text);

    // Asked when the user closes the window; answering false keeps it open.
    std::function<bool()> shouldClose;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rememberFrame();
    UserDefaults &store_;
    bool restoring_ = true;
    DelayedCall frameSave_; // a drag moves the window many times: store once it settles
};
