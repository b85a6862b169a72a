#include "Remote/SSHQuestions.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <future>
#include <memory>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Workspace/Alerts.h"

namespace SSHQuestions {

std::optional<QByteArray> ask(const RemoteSite &site, const AskpassPipe::Question &question)
{
    const QString prompt = QString::fromUtf8(question.prompt).trimmed();
    const QString title = L("ssh pide un dato para conectar con %1").arg(LiteralText::isolatedLine(site.name));
    QString message = prompt;
    if (!question.own)
        message += QStringLiteral("\n\n")
                   + L("No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un "
                       "programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.")
                         .arg(LiteralText::isolatedLine(site.name));
    if (question.confirm) {
        const int chosen = Alerts::choose(title, message, {L("Sí"), L("No")});
        return chosen == 0 ? QByteArray("yes") : QByteArray("no");
    }
    const std::optional<QString> typed = Alerts::secretPrompt(title, message);
    if (!typed)
        return std::nullopt;
    return typed->toUtf8();
}

std::optional<QByteArray> inDialog(const RemoteSite &site, const AskpassPipe::Question &question, std::stop_token ended)
{
    if (ended.stop_requested())
        return std::nullopt;
    if (MainQueue::isMainThread())
        return ask(site, question);
    auto answer = std::make_shared<std::promise<std::optional<QByteArray>>>();
    std::future<std::optional<QByteArray>> typed = answer->get_future();
    MainQueue::async([answer, site, question, ended] {
        if (ended.stop_requested())
            return answer->set_value(std::nullopt);
        // Taken once the dialog runs (the next turn of its loop): the window an end of ssh closes.
        // A close asked for later comes after it in the same queue.
        // Both act only while the question is open: a window found later is another's.
        auto dialog = std::make_shared<QPointer<QWindow>>();
        auto open = std::make_shared<bool>(true);
        MainQueue::async([dialog, open] {
            if (*open)
                *dialog = QGuiApplication::modalWindow();
        });
        const std::stop_callback closeOnEnd(ended, [dialog, open] {
            MainQueue::async([dialog, open] {
                if (*open && *dialog)
                    (*dialog)->close();
            });
        });
        std::optional<QByteArray> typed = ask(site, question);
        *open = false;
        answer->set_value(ended.stop_requested() ? std::nullopt : std::move(typed));
    });
    return typed.get();
}

}
