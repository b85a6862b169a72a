#include "Views/Panel/TerminalScreens.h"

#include <QPointer>

#include "Tools/TerminalManager.h"
#include "Views/Panel/TerminalView.h"
#include "Views/Shared/KeyboardReturn.h"

namespace {

class ViewScreen final : public TerminalScreen
{
public:
    explicit ViewScreen(Events events) : view_(new TerminalView)
    {
        view_->resize(TerminalView::initialWidth, TerminalView::initialHeight);
        QObject::connect(view_, &TerminalView::titleChanged, view_, [events](const QString &title) {
            if (events.titleChanged)
                events.titleChanged(title);
        });
        QObject::connect(view_, &TerminalView::processEnded, view_, [events](int) {
            if (events.ended)
                events.ended();
        });
    }
    ~ViewScreen() override { delete view_.data(); } // hangs up a child that still runs

    TerminalView *view() const override { return view_; }
    bool startProcess(const QString &executable, const QStringList &arguments, const QStringList &environment,
                      const QString &argumentZero, const QString &folder) override
    {
        return view_->startProcess(executable, arguments, environment, argumentZero, folder);
    }
    pid_t processId() const override { return view_ ? view_->processId() : -1; }
    void send(const QByteArray &bytes) override { view_->send(bytes); }
    void hangUp() override { view_->hangUp(); }
    void setTerminalFont(const QFont &font) override { view_->setTerminalFont(font); }
    void setColors(const QColor &foreground, const QColor &background, const QColor &caret) override
    {
        view_->setColors(foreground, background, caret);
    }
    void setOptionAsMeta(bool on) override { view_->setOptionAsMeta(on); }
    void focusIfShown() override
    {
        if (view_ && view_->window() && view_->window() != view_.data() && view_->isVisible())
            KeyboardReturn::take(view_);
    }

private:
    QPointer<TerminalView> view_;
};

}

namespace TerminalScreens {

std::unique_ptr<TerminalScreen> make(TerminalScreen::Events events)
{
    return std::make_unique<ViewScreen>(std::move(events));
}

void install(TerminalManager &terminals)
{
    terminals.makeScreen = make;
}

}
