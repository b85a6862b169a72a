#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/TestEnvironment.h"
#include "Workspace/Alerts.h"

using TestSupport::ScriptedAlerts;

TEST(Alerts, ChooseAnswersTheButtonIndex)
{
    for (int i = 0; i < 3; ++i) {
        ScriptedAlerts script;
        script.answer(i);
        EXPECT_EQ(Alerts::choose("T", "M", {"Uno", "Dos", "Tres"}), i);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Uno", "Dos", "Tres"}));
    }
}

TEST(Alerts, PromptTrimsAndCancels)
{
    ScriptedAlerts script;
    script.answer(0, "   ").answer(0, "  nombre.txt \n").answer(1, "ignored");
    EXPECT_EQ(Alerts::prompt("Nuevo archivo", "Nombre:", "x", "ph"), QString(""));
    EXPECT_EQ(script.asked()[0].fieldValue, "x");
    EXPECT_EQ(script.asked()[0].fieldPlaceholder, "ph");
    EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Aceptar", "Cancelar"}));
    EXPECT_EQ(Alerts::prompt("T", "M"), QString("nombre.txt"));
    EXPECT_EQ(Alerts::prompt("T", "M"), std::nullopt);
}

TEST(Alerts, SecretPromptKeepsSpaces)
{
    ScriptedAlerts script;
    script.answer(0, "  pw  ").answer(1, "pw");
    EXPECT_EQ(Alerts::secretPrompt("Contraseña", "M"), QString("  pw  "));
    EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Conectar", "Cancelar"}));
    EXPECT_EQ(Alerts::secretPrompt("Contraseña", "M"), std::nullopt);
}

TEST(Alerts, SaveQuestion)
{
    const std::pair<int, Alerts::SaveChoice> cases[] = {
        {0, Alerts::SaveChoice::save}, {1, Alerts::SaveChoice::dontSave}, {2, Alerts::SaveChoice::cancel}};
    for (const auto &[button, choice] : cases) {
        ScriptedAlerts script;
        script.answer(button);
        EXPECT_EQ(Alerts::askSave("index.php"), choice);
        const Alerts::Request &r = script.asked()[0];
        EXPECT_EQ(r.title, "¿Guardar los cambios de \"index.php\"?");
        EXPECT_EQ(r.message, "Si no los guardás, se perderán.");
        EXPECT_EQ(r.buttons, (QStringList{"Guardar", "No guardar", "Cancelar"}));
    }
}

TEST(Alerts, ErrorAndInfoUseWarningStyleAndOneButton)
{
    ScriptedAlerts script;
    script.answer(0).answer(0);
    Alerts::error("No se pudo guardar", "Permiso denegado");
    Alerts::info("Listo", "Hecho");
    ASSERT_EQ(script.asked().size(), 2u);
    for (const auto &r : script.asked()) {
        EXPECT_EQ(r.style, Alerts::Style::warning);
        EXPECT_EQ(r.buttons, QStringList{"Aceptar"});
    }
    EXPECT_EQ(script.asked()[0].title, "No se pudo guardar");
    EXPECT_EQ(script.asked()[0].message, "Permiso denegado");
}

TEST(Alerts, ADestructiveButtonIsShownAsSuchAndStillAnswersItsIndex)
{
    // The real dialog, answered by clicking its buttons once it shows.
    Alerts::setResponder(nullptr);
    for (int click : {0, 1}) {
        QMessageBox::ButtonRole firstRole = QMessageBox::InvalidRole;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *b : buttons)
                if (b->text() == "Mover a la papelera")
                    firstRole = box->buttonRole(b);
            for (QAbstractButton *b : buttons)
                if (b->text() == (click == 0 ? "Mover a la papelera" : "Cancelar"))
                    b->click();
        });
        const Alerts::Response r = Alerts::run({Alerts::Kind::choose, Alerts::Style::critical, "¿Mover «a» a la papelera?",
                                                "M", {"Mover a la papelera", "Cancelar"}, {}, {}, 0});
        EXPECT_EQ(r.button, click);
        EXPECT_EQ(firstRole, QMessageBox::DestructiveRole);
    }
    TestSupport::installFailingAlertResponder();
}

TEST(Alerts, APromptShowsItsFieldAboveTheButtonsAndNoWarning)
{
    Alerts::setResponder(nullptr);
    QRect field, buttons;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *edit = box->findChild<QLineEdit *>();
        auto *row = box->findChild<QDialogButtonBox *>();
        ASSERT_TRUE(edit && row);
        field = edit->geometry();
        buttons = row->geometry();
        icon = box->icon();
        edit->setText("  Mi macro ");
        box->buttons().constFirst()->click();
    });
    EXPECT_EQ(Alerts::prompt("Guardar macro", "Nombre:", "Macro 1"), std::optional<QString>("Mi macro"));
    EXPECT_LE(field.bottom(), buttons.top());
    EXPECT_EQ(field.size(), QSize(320, 24));
    EXPECT_NE(icon, QMessageBox::Warning);
    TestSupport::installFailingAlertResponder();
}

TEST(Alerts, EscapeAndTheCloseButtonAnswerTheCancellingButton)
{
    // The real dialogs, including those whose middle buttons share the reject role with the last.
    Alerts::setResponder(nullptr);
    const std::pair<const char *, std::function<void(QMessageBox *)>> dismissals[] = {
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape); }},
        {"close", [](QMessageBox *box) { box->close(); }},
    };
    const std::pair<const char *, std::function<bool()>> questions[] = {
        {"askSave", [] { return Alerts::askSave("sin título") == Alerts::SaveChoice::cancel; }},
        {"choose", [] { return Alerts::choose("¿A qué servidor?", "M", {"uno", "dos", "tres", "Cancelar"}) == 3; }},
        {"prompt", [] { return !Alerts::prompt("Nuevo archivo", "Nombre:", "x"); }},
    };
    for (const auto &[how, dismiss] : dismissals) {
        for (const auto &[question, cancelled] : questions) {
            QTimer::singleShot(0, [&, dismiss = dismiss] {
                QPointer<QMessageBox> box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                dismiss(box);
                // A dialog that stayed open is answered with its first button, so the case fails
                // instead of waiting.
                QTimer::singleShot(0, [box] {
                    if (box && box->isVisible())
                        box->defaultButton()->click();
                });
            });
            EXPECT_TRUE(cancelled()) << how << " on " << question;
        }
    }
    TestSupport::installFailingAlertResponder();
}

// Names from outside quoted in a dialog are shown as they are: markup is not rendered and marks
// that reorder text or break a line show as visible stand-ins.
TEST(Alerts, QuotedNamesAreShownLiterally)
{
    Alerts::setResponder(nullptr);
    const struct {
        QString title, message, shownTitle, shownMessage;
    } cases[] = {
        {QStringLiteral("¿Eliminar la rama «fix\u202Egnp.exe»?"), QStringLiteral("Autor: u\u202Eevil\nSegunda línea"),
         QStringLiteral("¿Eliminar la rama «fix<U+202E>gnp.exe»?"), QStringLiteral("Autor: u<U+202E>evil\nSegunda línea")},
        {QStringLiteral("<b>negrita</b>"), QStringLiteral("<img src=\"x.png\"> <a href=\"http://x\">y</a>"),
         QStringLiteral("<b>negrita</b>"), QStringLiteral("<img src=\"x.png\"> <a href=\"http://x\">y</a>")},
        {QStringLiteral("a\u2066b"), QStringLiteral("tab\there\r\nnext\u2028same"), QStringLiteral("a<U+2066>b"),
         QStringLiteral("tab\u2409here\nnext\uFFFDsame")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QStringList texts;
        bool plain = true;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                texts << label->text();
                plain = plain && label->textFormat() == Qt::PlainText;
            }
            box->buttons().constFirst()->click();
        });
        Alerts::error(c.title, c.message);
        EXPECT_TRUE(texts.contains(c.shownTitle)) << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains(c.shownMessage)) << texts.join(" | ").toStdString();
        EXPECT_TRUE(plain);
    }
    TestSupport::installFailingAlertResponder();
}
