#include "Workspace/Alerts.h"

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace Alerts {

namespace {
Responder &responder()
{
    static Responder r;
    return r;
}

QMessageBox::Icon iconFor(const Request &r)
{
    switch (r.kind) {
    case Kind::error: return QMessageBox::Critical;
    case Kind::info: return QMessageBox::Information;
    case Kind::prompt:
    case Kind::secretPrompt: return QMessageBox::NoIcon; // the program's icon, set below
    case Kind::choose:
    case Kind::askSave: break;
    }
    // The critical style confirms what cannot be undone: a caution, not an error.
    switch (r.style) {
    case Style::critical: return QMessageBox::Warning;
    case Style::informational: return QMessageBox::Information;
    case Style::warning: break;
    }
    return QMessageBox::Question;
}

// The widest a name in a dialog's texts is drawn.
constexpr int nameWidth = 420;

Response runDialog(const Request &r)
{
    const bool asksText = r.kind == Kind::prompt || r.kind == Kind::secretPrompt;
    // Titles and messages quote names from outside (files, branches, servers, git's answers):
    // shown as plain text with their control and direction marks visible, never as markup; a
    // name composed in through LiteralText::isolatedLine stays on its line.
    QMessageBox box(iconFor(r), QString(), QString(), QMessageBox::NoButton, QApplication::activeWindow());
    // A long name that cannot wrap would widen the box past the screen and lose its end: it is
    // cut in the middle instead, keeping its start and its extension (in the window's title
    // too, which the box makes room for).
    const QFontMetrics metrics(box.font());
    const auto fitted = [&metrics](const QString &name) {
        return metrics.elidedText(name, Qt::ElideMiddle, nameWidth, Qt::TextSingleLine);
    };
    box.setWindowTitle(LiteralText::messageLine(r.title, fitted));
    box.setText(LiteralText::message(r.title, fitted));
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(LiteralText::message(r.message, fitted));
    // The box reads its informative text as markup when it looks like some.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // A question for a name warns of nothing: it shows the program's icon, as the platform's
    // default alert does. (Set before the field goes in: a new icon lays the box out again.)
    if (asksText) {
        const QIcon icon = QApplication::windowIcon();
        if (icon.isNull())
            box.setIcon(QMessageBox::NoIcon);
        else
            box.setIconPixmap(icon.pixmap(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box)));
    }
    QList<QAbstractButton *> buttons;
    for (int i = 0; i < r.buttons.size(); ++i) {
        // The role only places and styles the button; the answer is its index.
        const auto role = i == r.destructiveButton ? QMessageBox::DestructiveRole
                          : i == 0                 ? QMessageBox::AcceptRole
                                                   : QMessageBox::RejectRole;
        // A button may name what it does it to ("Usar /ruta"): on one line, the name isolated.
        QPushButton *b = box.addButton(LiteralText::messageLine(r.buttons[i], fitted), role);
        buttons << b;
        if (i == 0)
            box.setDefaultButton(b);
    }
    // Escape and the window's close button answer the last button, the cancelling one. Qt
    // picks none by itself once two buttons share the reject role, and then ignores both.
    if (!buttons.isEmpty())
        box.setEscapeButton(buttons.last());
    QLineEdit *field = nullptr;
    if (asksText) {
        field = new QLineEdit(&box);
        field->setText(r.fieldValue);
        field->setPlaceholderText(r.fieldPlaceholder);
        if (r.kind == Kind::secretPrompt) {
            field->setEchoMode(QLineEdit::Password);
            field->setFixedSize(280, 24);
        } else {
            field->setFixedSize(320, 24);
        }
        // Why the text is refused, under the field.
        auto *why = new QLabel(&box);
        why->setTextFormat(Qt::PlainText);
        why->setWordWrap(true);
        why->setFixedWidth(field->width());
        QPalette red = why->palette();
        red.setColor(QPalette::WindowText, QColor(0xD7, 0x00, 0x15));
        why->setPalette(red);
        why->setObjectName(QStringLiteral("refusal"));
        // QMessageBox has no accessory slot: the field goes under the texts, the buttons one
        // row further down.
        auto *grid = qobject_cast<QGridLayout *>(box.layout());
        auto *buttonBox = box.findChild<QDialogButtonBox *>();
        const int at = grid && buttonBox ? grid->indexOf(buttonBox) : -1;
        if (at >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            grid->removeWidget(buttonBox);
            grid->addWidget(field, row, 1, 1, std::max(1, grid->columnCount() - 1));
            grid->addWidget(why, row + 1, 1, 1, std::max(1, grid->columnCount() - 1));
            grid->addWidget(buttonBox, row + 2, column, rows, columns);
        } else if (grid) {
            grid->addWidget(field, grid->rowCount(), 1, 1, grid->columnCount() - 1);
            grid->addWidget(why, grid->rowCount(), 1, 1, grid->columnCount() - 1);
        }
        const auto say = [why](const QString &reason) {
            why->setText(LiteralText::message(reason));
            why->setVisible(!reason.isEmpty());
        };
        // A refused text cannot be taken: the first button stays off while the field holds one.
        // A text refused once acted on is shown with its reason, and may be tried again.
        if (r.refuse && !buttons.isEmpty()) {
            QAbstractButton *take = buttons.first();
            const auto check = [say, take, refuse = r.refuse](const QString &text) {
                const QString reason = refuse(text.trimmed());
                say(reason);
                take->setEnabled(reason.isEmpty());
            };
            QObject::connect(field, &QLineEdit::textChanged, &box, check);
            if (r.refusal.isEmpty())
                check(field->text());
        }
        if (!r.refusal.isEmpty() || !r.refuse)
            say(r.refusal);
        if (r.selectedLength >= 0)
            field->setSelection(0, int(std::min<qsizetype>(r.selectedLength, field->text().size())));
        else
            field->selectAll();
        field->setFocus();
    }
    QCheckBox *check = nullptr;
    if (!r.checkBox.isEmpty()) {
        check = new QCheckBox(LiteralText::message(r.checkBox), &box);
        box.setCheckBox(check);
    }
    box.exec();
    Response out;
    out.button = std::max(0, int(buttons.indexOf(box.clickedButton())));
    if (!box.clickedButton())
        out.button = int(r.buttons.size()) - 1; // closed some other way: the cancelling button
    if (field)
        out.field = field->text();
    out.checked = check && check->isChecked();
    return out;
}
}

namespace {
bool declining = false;
}

void setDeclining(bool on) { declining = on; }
bool isDeclining() { return declining; }

void setResponder(Responder r) { responder() = std::move(r); }
bool hasResponder() { return bool(responder()); }

Response run(const Request &request)
{
    if (declining)
        return {std::max(0, int(request.buttons.size()) - 1), {}};
    if (!responder())
        return runDialog(request);
    // The dialog never takes a refused text; a responder's is put to it again, as the user
    // meets the question again with the text and the reason.
    Request asked = request;
    for (;;) {
        const Response answer = responder()(asked);
        if (!asked.refuse || answer.button != 0 || (asked.kind != Kind::prompt && asked.kind != Kind::secretPrompt))
            return answer;
        const QString reason = asked.refuse(answer.field.trimmed());
        if (reason.isEmpty())
            return answer;
        asked.fieldValue = answer.field;
        asked.refusal = reason;
        asked.selectedLength = -1;
    }
}

void error(const QString &title, const QString &message)
{
    run({Kind::error, Style::warning, title, message, {L("Aceptar")}, {}, {}});
}

void info(const QString &title, const QString &message)
{
    run({Kind::info, Style::warning, title, message, {L("Aceptar")}, {}, {}});
}

int choose(const QString &title, const QString &message, const QStringList &buttons)
{
    return run({Kind::choose, Style::warning, title, message, buttons, {}, {}}).button;
}

std::optional<QString> prompt(const QString &title, const QString &message, const QString &value, const QString &placeholder)
{
    const Response r = run({Kind::prompt, Style::warning, title, message, {L("Aceptar"), L("Cancelar")}, value, placeholder});
    if (r.button != 0)
        return std::nullopt;
    return r.field.trimmed();
}

std::optional<QString> secretPrompt(const QString &title, const QString &message)
{
    const Response r = run({Kind::secretPrompt, Style::warning, title, message, {L("Conectar"), L("Cancelar")}, {}, {}});
    if (r.button != 0)
        return std::nullopt;
    return r.field;
}

qsizetype baseNameLength(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return fileName.size();
    // "archivo.tar.gz": the archive's two extensions go together.
    const qsizetype tar = fileName.lastIndexOf(QLatin1String(".tar"), dot - 1, Qt::CaseInsensitive);
    if (tar > 0 && tar + 4 == dot)
        return tar;
    return dot;
}

std::optional<QString> askName(const NameQuestion &question)
{
    Request request{Kind::prompt, Style::warning, question.title, question.message, {L("Aceptar"), L("Cancelar")},
                    question.value, question.placeholder};
    if (question.refuse)
        request.refuse = [refuse = question.refuse](const QString &name) { return name.isEmpty() ? QString() : refuse(name); };
    request.refusal = question.refusal;
    if (question.fileName && question.refusal.isEmpty())
        request.selectedLength = int(baseNameLength(question.value));
    const Response r = run(request);
    if (r.button != 0)
        return std::nullopt;
    return r.field.trimmed();
}

SaveChoice askSave(const QString &documentTitle)
{
    const QString title = QCoreApplication::translate("ZudeZAR", "¿Guardar los cambios de \"%1\"?").arg(LiteralText::isolatedLine(documentTitle));
    const Response r = run({Kind::askSave, Style::warning, title, L("Si no los guardás, se perderán."),
                            {L("Guardar"), L("No guardar"), L("Cancelar")}, {}, {}});
    switch (r.button) {
    case 0: return SaveChoice::save;
    case 1: return SaveChoice::dontSave;
    default: return SaveChoice::cancel;
    }
}

}
