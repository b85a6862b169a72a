#include "Views/Shared/WidgetPaste.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <memory>

#include "Platform/Localization.h"
#include "Platform/OutsideData.h"

namespace WidgetPaste {
namespace {

bool readOnly(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->isReadOnly();
    if (auto *rich = qobject_cast<QTextEdit *>(field))
        return rich->isReadOnly();
    return true;
}

void insert(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->insert(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        plain->insertPlainText(text);
        plain->ensureCursorVisible();
    } else if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        rich->insertPlainText(text);
        rich->ensureCursorVisible();
    }
}

// Keys typed into `requester` (what takes the field's keys) wait for the text.
void read(QWidget *field, OutsideData::Source source, QWidget *requester)
{
    if (!field || readOnly(field))
        return;
    OutsideData::readText(source, requester, [field = QPointer<QWidget>(field)](std::optional<QString> text) {
        if (field && text && !text->isEmpty() && !readOnly(field))
            insert(field, *text);
    });
}

// The widget an event reached, or the text edit whose viewport it reached.
QWidget *reached(QObject *watched)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return nullptr;
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget->parentWidget()); area && area->viewport() == widget)
        return area;
    return widget;
}

class Filter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Every key of the program passes here: the cheap tests first.
            auto *key = static_cast<QKeyEvent *>(event);
            const int k = key->key();
            if (!(((k == Qt::Key_V || k == Qt::Key_Insert) && key->modifiers()) || k == Qt::Key_Paste || k == Qt::Key_F18))
                return false;
            auto *widget = qobject_cast<QWidget *>(watched);
            QWidget *field = widget ? fieldOf(widget) : nullptr;
            if (!field || !key->matches(QKeySequence::Paste))
                return false;
            read(field, OutsideData::Source::clipboard, widget);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton
                || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            QWidget *widget = reached(watched);
            QWidget *field = widget ? fieldOf(widget) : nullptr;
            if (!field || readOnly(field))
                return false;
            if (auto *line = qobject_cast<QLineEdit *>(field))
                line->deselect(); // as Qt's line edit: inserted at the click, not over a selection
            read(field, OutsideData::Source::primary, widget);
            return true;
        }
        case QEvent::ContextMenu: {
            QWidget *widget = reached(watched);
            QWidget *field = widget ? fieldOf(widget) : nullptr;
            if (!field || widget->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            std::unique_ptr<QMenu> menu(contextMenu(field));
            menu->exec(static_cast<QContextMenuEvent *>(event)->globalPos());
            event->accept();
            return true;
        }
        default:
            return false;
        }
    }
};

} // namespace

void install()
{
    static QPointer<Filter> filter;
    if (filter || !qApp)
        return;
    filter = new Filter(qApp);
    qApp->installEventFilter(filter);
}

QWidget *fieldOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget))
        return widget;
    if (qobject_cast<QAbstractSpinBox *>(widget))
        return widget->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return combo->isEditable() ? combo->lineEdit() : nullptr;
    return nullptr;
}

void paste(QWidget *field) { read(field, OutsideData::Source::clipboard, field); }

QMenu *contextMenu(QWidget *field)
{
    auto *menu = new QMenu(field);
    const bool editable = !readOnly(field);
    const bool pasteOffered = editable && OutsideData::mayHoldText(OutsideData::Source::clipboard);
    QPointer<QWidget> target(field);
    const auto add = [&](const QString &title, bool enabled, std::function<void(QWidget *)> act) {
        QAction *action = menu->addAction(title, menu, [target, act = std::move(act)] {
            if (target)
                act(target);
        });
        action->setEnabled(enabled);
    };
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        const bool shown = line->echoMode() == QLineEdit::Normal;
        const bool selected = line->hasSelectedText();
        add(L("Deshacer"), editable && line->isUndoAvailable(), [](QWidget *w) { static_cast<QLineEdit *>(w)->undo(); });
        add(L("Rehacer"), editable && line->isRedoAvailable(), [](QWidget *w) { static_cast<QLineEdit *>(w)->redo(); });
        menu->addSeparator();
        add(L("Cortar"), editable && selected && shown, [](QWidget *w) { static_cast<QLineEdit *>(w)->cut(); });
        add(L("Copiar"), selected && shown, [](QWidget *w) { static_cast<QLineEdit *>(w)->copy(); });
        add(L("Pegar"), pasteOffered, [](QWidget *w) { paste(w); });
        add(L("Eliminar"), editable && selected, [](QWidget *w) { static_cast<QLineEdit *>(w)->del(); });
        menu->addSeparator();
        add(L("Seleccionar todo"), !line->text().isEmpty(), [](QWidget *w) { static_cast<QLineEdit *>(w)->selectAll(); });
        return menu;
    }
    QTextDocument *document = nullptr;
    bool selected = false;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        document = plain->document();
        selected = plain->textCursor().hasSelection();
    } else if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        document = rich->document();
        selected = rich->textCursor().hasSelection();
    }
    const auto invoke = [](const char *method) { return [method](QWidget *w) { QMetaObject::invokeMethod(w, method); }; };
    add(L("Deshacer"), editable && document && document->isUndoAvailable(), invoke("undo"));
    add(L("Rehacer"), editable && document && document->isRedoAvailable(), invoke("redo"));
    menu->addSeparator();
    add(L("Cortar"), editable && selected, invoke("cut"));
    add(L("Copiar"), selected, invoke("copy"));
    add(L("Pegar"), pasteOffered, [](QWidget *w) { paste(w); });
    add(L("Eliminar"), editable && selected, [](QWidget *w) {
        if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
            QTextCursor cursor = plain->textCursor();
            cursor.removeSelectedText();
            plain->setTextCursor(cursor);
        } else if (auto *rich = qobject_cast<QTextEdit *>(w)) {
            QTextCursor cursor = rich->textCursor();
            cursor.removeSelectedText();
            rich->setTextCursor(cursor);
        }
    });
    menu->addSeparator();
    add(L("Seleccionar todo"), document && !document->isEmpty(), invoke("selectAll"));
    return menu;
}

}
