/*
 * Exercises the Alerts dialogs along two routes. With a ScriptedAlerts in place, queued answers
 * stand in for the user, and the recorded requests show what would have been asked. With the
 * responder set to null, a real QMessageBox opens and blocks its caller, so each such test first
 * queues a zero-delay timer; it fires inside the dialog's own event loop, inspects the active
 * modal box and clicks a button. The timer must be queued before the blocking call. Tests taking
 * the second route end by installing the failing responder, because the responder is shared state
 * that outlives a test.
 */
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

#include "Platform/LiteralText.h"
#include "support/TestEnvironment.h"
#include "Workspace/Alerts.h"

using TestSupport::ScriptedAlerts;

TEST(Alerts, ChooseAnswersTheButtonIndex)
{
    // A new script per pass keeps the recorded requests separate, so index 0 is the request made
    // in this pass.
    for (int i = 0; i < 3; ++i) {
        ScriptedAlerts script;
        script.answer(i);
        EXPECT_EQ(Alerts::choose("T", "M", {"Uno", "Dos", "Tres"}), i);
        // Asserted rather than expected, since the next line indexes the first request.
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Uno", "Dos", "Tres"}));
    }
}

TEST(Alerts, PromptTrimsAndCancels)
{
    // Answers are used up in the order queued, one per dialog, so the three prompts below pair
    // with them one to one.
    ScriptedAlerts script;
    script.answer(0, "   ").answer(0, "  nombre.txt \n").answer(1, "ignored");
    // Accepting a blank field gives an engaged optional holding an empty string, not nullopt.
    // Callers can therefore tell "accepted with nothing" from "cancelled".
    EXPECT_EQ(Alerts::prompt("Nuevo archivo", "Nombre:", "x", "ph"), QString(""));
    EXPECT_EQ(script.asked()[0].fieldValue, "x");
    EXPECT_EQ(script.asked()[0].fieldPlaceholder, "ph");
    EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Aceptar", "Cancelar"}));
    EXPECT_EQ(Alerts::prompt("T", "M"), QString("nombre.txt"));
    // Button 1 is "Cancelar", so the text that came with the answer is dropped.
    EXPECT_EQ(Alerts::prompt("T", "M"), std::nullopt);
}

TEST(Alerts, SecretPromptKeepsSpaces)
{
    ScriptedAlerts script;
    script.answer(0, "  pw  ").answer(1, "pw");
    // Unlike prompt, the text comes back untrimmed, because blanks at either end can be part of a
    // password.
    EXPECT_EQ(Alerts::secretPrompt("Contraseña", "M"), QString("  pw  "));
    EXPECT_EQ(script.asked()[0].buttons, (QStringList{"Conectar", "Cancelar"}));
    EXPECT_EQ(Alerts::secretPrompt("Contraseña", "M"), std::nullopt);
}

TEST(Alerts, SaveQuestion)
{
    // The index is the button's position in the list checked below: 0 is "Guardar", 1 "No
    // guardar", 2 "Cancelar". Reordering the buttons without the mapping would turn one choice
    // into another.
    const std::pair<int, Alerts::SaveChoice> cases[] = {
        {0, Alerts::SaveChoice::save}, {1, Alerts::SaveChoice::dontSave}, {2, Alerts::SaveChoice::cancel}};
    for (const auto &[button, choice] : cases) {
        ScriptedAlerts script;
        script.answer(button);
        EXPECT_EQ(Alerts::askSave("index.php"), choice);
        const Alerts::Request &r = script.asked()[0];
        EXPECT_EQ(r.title, "¿Guardar los cambios de \"" + TestSupport::named("index.php") + "\"?");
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
        // Both requests carry the same style, so style alone can't tell an error from information;
        // the kind does that when the icon is chosen.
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
        // Starts at a role the test doesn't expect, so the check after the dialog fails if the
        // callback never finds the button.
        QMessageBox::ButtonRole firstRole = QMessageBox::InvalidRole;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const QList<QAbstractButton *> buttons = box->buttons();
            for (QAbstractButton *b : buttons)
                if (b->text() == "Mover a la papelera")
                    firstRole = box->buttonRole(b);
            // Buttons are matched by their text rather than by position in the list, so the check
            // doesn't depend on how Qt orders them by role or platform.
            for (QAbstractButton *b : buttons)
                if (b->text() == (click == 0 ? "Mover a la papelera" : "Cancelar"))
                    b->click();
        });
        // The trailing 0 is the index of the destructive button, here "Mover a la papelera". The
        // call returns only after the timer's click closes the box.
        const Alerts::Response r = Alerts::run({Alerts::Kind::choose, Alerts::Style::critical, "¿Mover «a» a la papelera?",
                                                "M", {"Mover a la papelera", "Cancelar"}, {}, {}, 0});
        EXPECT_EQ(r.button, click);
        EXPECT_EQ(firstRole, QMessageBox::DestructiveRole);
    }
    // Replaces the null responder, so later tests don't inherit real dialogs that would wait for a
    // click.
    TestSupport::installFailingAlertResponder();
}

TEST(Alerts, APromptShowsItsFieldAboveTheButtonsAndNoWarning)
{
    Alerts::setResponder(nullptr);
    QRect field, buttons;
    // Starts at the very value the last check rules out, so the test passes only if the callback
    // read another icon from the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *edit = box->findChild<QLineEdit *>();
        auto *row = box->findChild<QDialogButtonBox *>();
        ASSERT_TRUE(edit && row);
        // Geometry is copied out while the dialog is open, as the widgets may be gone once prompt
        // returns. Each rectangle is relative to its parent widget, so comparing them relies on
        // both sharing one parent.
        field = edit->geometry();
        buttons = row->geometry();
        icon = box->icon();
        // The blanks show that trimming also applies to text from the real field: "  Mi macro "
        // comes back as "Mi macro".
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
    // The key goes to the widget that has focus, as it would for a user, and to the box itself
    // when none has. In a prompt that may be the text field, from which Escape still has to reach
    // the dialog.
    const std::pair<const char *, std::function<void(QMessageBox *)>> dismissals[] = {
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape); }},
        {"close", [](QMessageBox *box) { box->close(); }},
    };
    // Each entry is true only for its own form of cancelling: the cancel choice, index 3 as the
    // last of four buttons, or an empty optional. When several buttons have the reject role,
    // QMessageBox can't work out an escape button by itself, so one has to be set explicitly.
    const std::pair<const char *, std::function<bool()>> questions[] = {
        {"askSave", [] { return Alerts::askSave("sin título") == Alerts::SaveChoice::cancel; }},
        {"choose", [] { return Alerts::choose("¿A qué servidor?", "M", {"uno", "dos", "tres", "Cancelar"}) == 3; }},
        {"prompt", [] { return !Alerts::prompt("Nuevo archivo", "Nombre:", "x"); }},
    };
    for (const auto &[how, dismiss] : dismissals) {
        for (const auto &[question, cancelled] : questions) {
            // The init capture makes an ordinary copy of the function; before C++20 a lambda can't
            // capture a structured binding directly.
            QTimer::singleShot(0, [&, dismiss = dismiss] {
                // QPointer turns null when the dialog is destroyed, which lets the second timer,
                // running after the dismissal, test it before use.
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
            // Blocks in the dialog until it is dismissed or the fallback click answers it.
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
    // Each row pairs the text given with the text expected on the labels. Markup stays as typed,
    // while U+202E becomes the visible "<U+202E>". In a message a plain line feed survives, "\r\n"
    // becomes a single "\n", a tab turns into U+2409, and U+2028 is spelled out instead of
    // breaking the line.
    const struct {
        QString title, message, shownTitle, shownMessage;
    } cases[] = {
        {QStringLiteral("¿Eliminar la rama «fix\u202Egnp.exe»?"), QStringLiteral("Autor: u\u202Eevil\nSegunda línea"),
         QStringLiteral("¿Eliminar la rama «fix<U+202E>gnp.exe»?"), QStringLiteral("Autor: u<U+202E>evil\nSegunda línea")},
        {QStringLiteral("<b>negrita</b>"), QStringLiteral("<img src=\"x.png\"> <a href=\"http://x\">y</a>"),
         QStringLiteral("<b>negrita</b>"), QStringLiteral("<img src=\"x.png\"> <a href=\"http://x\">y</a>")},
        {QStringLiteral("a\u2066b"), QStringLiteral("tab\there\r\nnext\u2028same"), QStringLiteral("a<U+2066>b"),
         QStringLiteral("tab\u2409here\nnext<U+2028>same")},
        {QStringLiteral("pay\u2060pal"), QStringLiteral("a\u200B.txt y a.txt"), QStringLiteral("pay<U+2060>pal"),
         QStringLiteral("a<U+200B>.txt y a.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        QStringList texts;
        bool plain = true;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The search covers labels at any depth. Empty ones and those holding a picture, such
            // as the icon, carry no text to check and are skipped.
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty() || !label->pixmap().isNull())
                    continue;
                texts << label->text();
                // Accumulates over the labels: a single one left to detect rich text makes the
                // whole case fail, even if its present text happens to look right.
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

// The icon says what the dialog is: an error, a destructive confirmation (a caution, not an
// error), an ordinary question, information; a question for a text shows the program's icon.
TEST(Alerts, EachKindOfDialogShowsItsIcon)
{
    Alerts::setResponder(nullptr);
    using K = Alerts::Kind;
    using S = Alerts::Style;
    // The kind decides first for errors and information, which share the warning style yet get
    // different icons. For a choose request the style decides: warning gives Question, critical
    // gives Warning and informational gives Information.
    const struct {
        const char *what;
        Alerts::Request request;
        QMessageBox::Icon icon;
    } cases[] = {
        {"error", {K::error, S::warning, "No se pudo guardar", "M", {"Aceptar"}, {}, {}}, QMessageBox::Critical},
        {"information", {K::info, S::warning, "Listo", "M", {"Aceptar"}, {}, {}}, QMessageBox::Information},
        {"question", {K::choose, S::warning, "¿Reemplazar?", "M", {"Sí", "Cancelar"}, {}, {}}, QMessageBox::Question},
        {"save question", {K::askSave, S::warning, "¿Guardar?", "M", {"Guardar", "No guardar", "Cancelar"}, {}, {}},
         QMessageBox::Question},
        {"destructive", {K::choose, S::critical, "¿Eliminar?", "M", {"Eliminar", "Cancelar"}, {}, {}, 0}, QMessageBox::Warning},
        {"informational", {K::choose, S::informational, "¿Seguir?", "M", {"Sí", "No"}, {}, {}}, QMessageBox::Information},
    };
    for (const auto &c : cases) {
        // No row expects NoIcon, so a callback that never ran can't pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            icon = box->icon();
            box->buttons().constFirst()->click();
        });
        Alerts::run(c.request);
        EXPECT_EQ(icon, c.icon) << c.what;
    }
    // Here NoIcon is the expected result, so the starting value has to be something else.
    QMessageBox::Icon promptIcon = QMessageBox::Critical;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        promptIcon = box->icon();
        box->buttons().constLast()->click();
    });
    Alerts::prompt("Nuevo archivo", "Nombre:");
    EXPECT_EQ(promptIcon, QMessageBox::NoIcon) << "the program's own picture";
    TestSupport::installFailingAlertResponder();
}

// A name the question refuses keeps the dialog open with the name typed: the reason shows under
// the field and "Aceptar" stays off until the name is one it takes.
TEST(Alerts, ARefusedNameKeepsTheDialogOpenWithTheNameAndWhy)
{
    Alerts::setResponder(nullptr);
    // The contract of refuse: an empty string accepts the name, and any other text is the reason
    // to show.
    const auto refuse = [](const QString &name) { return name.contains(' ') ? QStringLiteral("Sin espacios.") : QString(); };
    // The starting values are the opposite of what is expected, or at least differ from it, so a
    // callback that stops early leaves a failing check behind.
    struct Seen {
        bool takesRefused = true, shownAfterReturn = false, takesFixed = false;
        QString reason, reasonAfterFix = "x";
    } seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto *field = box->findChild<QLineEdit *>();
        auto *why = box->findChild<QLabel *>("refusal");
        ASSERT_TRUE(field && why);
        QAbstractButton *take = box->buttons().constFirst();
        // The button and the reason are read straight after setText with no event loop in between,
        // so the dialog must check the name synchronously whenever the text changes.
        field->setText("mi rama");
        seen.takesRefused = take->isEnabled();
        // A hidden label counts as no reason, whatever text it still holds.
        seen.reason = why->isVisibleTo(box) ? why->text() : QString();
        // Return in the field normally triggers the default button; with a refused name it must
        // leave the dialog open.
        QTest::keyClick(field, Qt::Key_Return);
        seen.shownAfterReturn = box->isVisible();
        field->setText("mi-rama");
        seen.takesFixed = take->isEnabled();
        seen.reasonAfterFix = why->isVisibleTo(box) ? why->text() : QString();
        take->click();
    });
    Alerts::NameQuestion question{"Nueva rama", "Nombre:"};
    question.refuse = refuse;
    EXPECT_EQ(Alerts::askName(question), std::optional<QString>("mi-rama"));
    EXPECT_FALSE(seen.takesRefused);
    EXPECT_EQ(seen.reason, "Sin espacios.");
    EXPECT_TRUE(seen.shownAfterReturn);
    EXPECT_TRUE(seen.takesFixed);
    EXPECT_EQ(seen.reasonAfterFix, "");

    // A name refused once acted on opens the question again with it and the reason, and may
    // be tried again as it stands.
    bool takes = false;
    QString field, reason;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Nothing is typed this time, so this is the field as the dialog opened it.
        field = box->findChild<QLineEdit *>()->text();
        reason = box->findChild<QLabel *>("refusal")->text();
        takes = box->buttons().constFirst()->isEnabled();
        box->buttons().constFirst()->click();
    });
    // "ocupado" has no space, so refuse accepts it and the reason shown comes from
    // question.refusal alone. That preset reason must not disable the button.
    question.value = "ocupado";
    question.refusal = "Ya existe.";
    EXPECT_EQ(Alerts::askName(question), std::optional<QString>("ocupado"));
    EXPECT_EQ(field, "ocupado");
    EXPECT_EQ(reason, "Ya existe.");
    EXPECT_TRUE(takes);
    TestSupport::installFailingAlertResponder();

    // A responder meets the question again likewise, until it gives a name taken or cancels.
    ScriptedAlerts script;
    // The first askName uses two answers: " mi rama " is refused for its inner space, then
    // "mi-rama" is taken. The second also uses two: "otra rama" is refused, then button 1 cancels
    // even though the text is still one that would be refused. That makes four requests.
    script.answer(0, " mi rama ").answer(0, "mi-rama").answer(0, "otra rama").answer(1, "otra rama");
    // The same question object is reused, so the preset value and reason must go or they would
    // carry over into the scripted run.
    question.value.clear();
    question.refusal.clear();
    EXPECT_EQ(Alerts::askName(question), std::optional<QString>("mi-rama"));
    EXPECT_EQ(Alerts::askName(question), std::nullopt);
    ASSERT_EQ(script.asked().size(), 4u);
    // The refused text is offered again exactly as typed, outer blanks included.
    EXPECT_EQ(script.asked()[1].fieldValue, " mi rama ");
    EXPECT_EQ(script.asked()[1].refusal, "Sin espacios.");
    EXPECT_EQ(script.asked()[3].refusal, "Sin espacios.");
}

// A file's name comes with its base name selected, as file managers offer it: typing replaces
// the name and keeps the extension.
TEST(Alerts, AFileNameComesWithItsBaseNameSelected)
{
    // The cut falls at the last dot, so "app.min.js" gives 7 for "app.min", but ".tar.gz" counts
    // as one extension and leaves "archivo", also 7. A leading dot starts no extension:
    // ".htaccess" is selected whole, while ".env.local" keeps ".env", 4.
    const std::pair<QString, qsizetype> names[] = {
        {"index.html", 5}, {"archivo.tar.gz", 7}, {"app.min.js", 7}, {".htaccess", 9},
        {"Makefile", 8},   {".env.local", 4},     {"a.", 1},         {"", 0},
    };
    for (const auto &[name, length] : names)
        EXPECT_EQ(Alerts::baseNameLength(name), length) << name.toStdString();

    Alerts::setResponder(nullptr);
    for (const bool fileName : {true, false}) {
        QString selected;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto *field = box->findChild<QLineEdit *>();
            // Read before typing, since the first key replaces the selection.
            selected = field->selectedText();
            QTest::keyClicks(field, "inicio");
            box->buttons().constFirst()->click();
        });
        Alerts::NameQuestion question{"Renombrar", "Nuevo nombre:", "index.html"};
        question.fileName = fileName;
        // Typing over "index" leaves ".html" in place; without fileName the whole text is
        // selected, so only "inicio" remains.
        EXPECT_EQ(Alerts::askName(question), std::optional<QString>(fileName ? "inicio.html" : "inicio"));
        EXPECT_EQ(selected, fileName ? "index" : "index.html");
    }
    TestSupport::installFailingAlertResponder();
}

// A name quoted in a dialog stays on its line and within the dialog: a line feed in it shows as
// its picture (the window's title too), and a long one is cut in the middle, keeping its start
// and its end, so the box never grows across the screen nor loses the name's extension.
TEST(Alerts, NamesInADialogKeepToOneLineAndItsWidth)
{
    Alerts::setResponder(nullptr);
    // 310 characters without a blank, so word wrapping has nowhere to break it and only shortening
    // can keep the box narrow.
    const QString longName = QString(300, QLatin1Char('x')) + QStringLiteral("-final.txt");
    const struct {
        const char *what;
        QString name;
        QString shownStart, shownEnd;
    } cases[] = {
        {"a line feed", QStringLiteral("nombre\nSe guardó bien.txt"), QStringLiteral("nombre\u240ASe"), QStringLiteral("bien.txt")},
        {"a long name without blanks", longName, QStringLiteral("xxxx"), QStringLiteral("-final.txt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The name is prepared by isolatedLine before it enters the title, as a caller quoting a
        // name would do.
        const QString title = QStringLiteral("¿Mover «%1» a la papelera?").arg(LiteralText::isolatedLine(c.name));
        QString shownTitle, windowTitle;
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownTitle = box->text();
            windowTitle = box->windowTitle();
            width = box->width();
            box->buttons().constFirst()->click();
        });
        Alerts::choose(title, QStringLiteral("Podés recuperarlo desde la papelera."), {QStringLiteral("Mover"), QStringLiteral("Cancelar")});
        EXPECT_FALSE(shownTitle.contains(QLatin1Char('\n'))) << shownTitle.toStdString();
        EXPECT_FALSE(windowTitle.contains(QLatin1Char('\n'))) << windowTitle.toStdString();
        // Takes what lies between the first « and the next », which leaves the quoted name as
        // shown, with any invisible direction marks around it.
        const QString name = shownTitle.section(QStringLiteral("«"), 1).section(QStringLiteral("»"), 0, 0);
        // U+2069 closes a directional isolate. Requiring it right after the ending shows that
        // shortening the name didn't cut off the closing mark, which would let the name's
        // direction affect the text after it.
        EXPECT_TRUE(name.contains(c.shownStart) && name.endsWith(c.shownEnd + QChar(0x2069))) << name.toStdString();
        EXPECT_TRUE(windowTitle.contains(c.shownStart)) << windowTitle.toStdString();
        EXPECT_LT(width, 800);
    }
    TestSupport::installFailingAlertResponder();
}
