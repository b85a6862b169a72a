/*
 * Builds the find and replace bar and keeps it in step with a FindController, which holds the
 * query, the options, the matches and the history. Edits and clicks call the controller; its
 * change signals lead back to the update methods, which read the controller again and redraw their
 * part. Whether the replace row shows is kept in the workspace, so the switch only flips that
 * value and the row follows the workspace's signal. Return and Escape are caught by an event
 * filter that the constructor installs on the children once they are all built. Icon and counter
 * colours come from the palette and are set anew when it changes.
 */
#include "Views/Search/FindBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "Editor/DocumentTextView.h"
#include "Editor/EditorDocument.h"
#include "Editor/PaneEditor.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Tools/FindController.h"
#include "Tools/FindInFiles.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/KeyboardReturn.h"
#include "Views/Shared/OptionToggle.h"
#include "Views/Shared/PlainText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"

namespace {
constexpr int sideMargin = 10;
constexpr int topMargin = 6;
constexpr int spacing = 6;
constexpr int switchWidth = 14;
constexpr int fieldMin = 90;
constexpr int fieldMax = 420;
constexpr int counterMin = 44;
constexpr int iconSide = 14;

// A menu button without the arrow Qt draws beside it.
void dropMenuArrow(QToolButton *button)
{
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
}

// The row's least widths are asked for as hints, never set as minimum sizes: Qt lays a widget
// with a minimum size wider than its slot when the pane is narrower than the row, over the
// widgets beside it. With hints the row shrinks every widget instead.
class FindField : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    QSize minimumSizeHint() const override { return {fieldMin, QLineEdit::minimumSizeHint().height()}; }
};

// Its least width follows the text shown, so unlike the field's it can change while the bar is up.
class Counter : public ElidedLabel
{
public:
    using ElidedLabel::ElidedLabel;
    void setLeastWidth(int width)
    {
        // updateGeometry() makes the row lay itself out again, so it is called only when the width
        // really differs and not at each new count.
        if (width != least_) {
            least_ = width;
            updateGeometry();
        }
    }
    QSize minimumSizeHint() const override { return {least_, ElidedLabel::minimumSizeHint().height()}; }

private:
    int least_ = counterMin;
};

// "Siguiente" with the key "F3" gives "Siguiente (F3)"; an empty key leaves the text without empty
// brackets.
QString withKey(const QString &text, const QString &key)
{
    return key.isEmpty() ? text : text + QStringLiteral(" (") + key + QLatin1Char(')');
}

// Typing comes back here through the controller's signal with the text the field already holds.
// QLineEdit::setText() would then move the caret to the end and drop the undo history, so an edit
// in the middle of a word would lose its place.
void setTextIfDifferent(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}
}

FindBar::FindBar(FindController &find, FindInFiles &search, Workspace &workspace, const QString &previousKey,
                 const QString &nextKey, QWidget *parent)
    : QWidget(parent), find_(find), search_(search), workspace_(workspace)
{
    // paintEvent() fills the background itself.
    setAutoFillBackground(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(sideMargin, topMargin, sideMargin, topMargin + 1); // + the divider
    column->setSpacing(spacing);

    // ---- The find row.
    auto *findRow = new QHBoxLayout;
    findRow->setSpacing(spacing);
    column->addLayout(findRow);

    replaceSwitch_ = symbolButton(QStringLiteral("chevron.right"), L("Mostrar reemplazar"), false);
    replaceSwitch_->setFixedWidth(switchWidth);
    replaceSwitch_->setIconSize(QSize(10, 10));
    connect(replaceSwitch_, &QToolButton::clicked, this,
            [this] { workspace_.setReplaceVisible(!workspace_.replaceVisible()); });
    findRow->addWidget(replaceSwitch_);

    auto *fieldGroup = new QHBoxLayout;
    fieldGroup->setSpacing(4);
    findField_ = new FindField(this);
    findField_->setPlaceholderText(L("Buscar"));
    findField_->setMaximumWidth(fieldMax);
    findField_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // textEdited comes from the user's edits only, not from setText(), so a query set by
    // updateQuery() is not sent back to the controller.
    connect(findField_, &QLineEdit::textEdited, this, [this](const QString &text) { find_.setQuery(text); });
    fieldGroup->addWidget(findField_, 1);
    historyButton_ = symbolButton(QStringLiteral("clock.arrow.circlepath"), L("Búsquedas recientes"), false);
    historyMenu_ = new QMenu(historyButton_);
    // The menu is filled each time it is about to open, so nothing has to keep its entries current
    // in between.
    connect(historyMenu_, &QMenu::aboutToShow, this, &FindBar::fillHistoryMenu);
    historyButton_->setMenu(historyMenu_);
    historyButton_->setPopupMode(QToolButton::InstantPopup);
    dropMenuArrow(historyButton_);
    fieldGroup->addWidget(historyButton_);
    findRow->addLayout(fieldGroup, 1);

    toggle(QStringLiteral("Aa"), L("Distinguir mayúsculas"), [this] { return find_.caseSensitive(); },
           [this](bool on) { find_.setCaseSensitive(on); }, &FindController::caseSensitiveChanged);
    QToolButton *word = toggle(QStringLiteral("ab"), L("Palabra completa"), [this] { return find_.wholeWord(); },
                               [this](bool on) { find_.setWholeWord(on); }, &FindController::wholeWordChanged);
    QFont underlined = word->font();
    underlined.setUnderline(true);
    word->setFont(underlined);
    toggle(QStringLiteral(".*"), L("Expresión regular"), [this] { return find_.useRegex(); }, [this](bool on) { find_.setUseRegex(on); },
           &FindController::useRegexChanged);
    extendedToggle_ = toggle(QStringLiteral("\\n"), L("Modo extendido (\\n, \\t, \\0)"), [this] { return find_.extended(); },
                             [this](bool on) { find_.setExtended(on); }, &FindController::extendedChanged);
    QToolButton *inSelection = toggle(QString(), L("Buscar solo en la selección"), [this] { return find_.inSelection(); },
                                      [this](bool on) { find_.setInSelection(on); }, &FindController::inSelectionChanged);
    SymbolImage::setSymbol(inSelection, QStringLiteral("text.badge.checkmark"));
    inSelection->setToolButtonStyle(Qt::ToolButtonIconOnly);
    inSelection->setIconSize(QSize(iconSide, iconSide));
    // toggle() records a button in toggles_ only. This one shows a symbol instead of text, so it
    // also has to be in the list that applyColors() goes through.
    symbolButtons_ << inSelection;
    // The toggles appear in the order in which the calls above made them.
    for (QToolButton *button : std::as_const(toggles_))
        findRow->addWidget(button);

    // Cut with "…" where the row leaves it too little room: a text wider than its label would be
    // drawn under the arrows beside it.
    counter_ = new Counter(Qt::ElideRight, this);
    counter_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    counter_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    findRow->addWidget(counter_);

    QToolButton *previous = symbolButton(QStringLiteral("arrow.up"), withKey(L("Anterior"), previousKey), true);
    // The first argument is the direction: false goes to the previous match, true to the next.
    connect(previous, &QToolButton::clicked, this, [this] { find_.find(false, false); });
    findRow->addWidget(previous);
    QToolButton *next = symbolButton(QStringLiteral("arrow.down"), withKey(L("Siguiente"), nextKey), true);
    connect(next, &QToolButton::clicked, this, [this] { find_.find(true, false); });
    findRow->addWidget(next);

    QToolButton *more = symbolButton(QStringLiteral("ellipsis.circle"), QString(), false);
    // The help text was empty, so symbolButton() set neither tooltip nor accessible name; only the
    // name is given here.
    more->setAccessibleName(L("Más"));
    moreMenu_ = new QMenu(more);
    moreMenu_->addAction(L("Marcar todas"), this, [this] { find_.markAll(); });
    moreMenu_->addAction(L("Seleccionar todas (varios cursores)"), this, [this] { find_.selectAll(); });
    moreMenu_->addAction(L("Borrar marcas"), this, [this] { find_.clearHighlights(); });
    moreMenu_->addSeparator();
    moreMenu_->addAction(L("Buscar en archivos…"), this, [this] {
        search_.setQuery(find_.query());
        workspace_.setSidebarMode(SidebarMode::search);
        // The lambda holds the address of the search and not the bar, so the queued run does not
        // need the bar to be alive still, only the search.
        MainQueue::async([search = &search_] { search->run(); });
    });
    QAction *wrap = moreMenu_->addAction(L("Volver al principio al llegar al final"));
    wrap->setCheckable(true);
    wrap->setChecked(find_.wrap());
    connect(wrap, &QAction::toggled, this, [this](bool on) { find_.setWrap(on); });
    // Keeps the check mark right when the option is changed elsewhere. It cannot loop:
    // setChecked() with the value already shown emits no toggled.
    connect(&find_, &FindController::wrapChanged, wrap, [this, wrap] { wrap->setChecked(find_.wrap()); });
    more->setMenu(moreMenu_);
    more->setPopupMode(QToolButton::InstantPopup);
    dropMenuArrow(more);
    findRow->addWidget(more);

    QToolButton *closeButton = symbolButton(QStringLiteral("xmark"), L("Cerrar (Esc)"), false);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    findRow->addWidget(closeButton);

    // ---- The replace row.
    replaceRow_ = new QWidget(this);
    auto *replaceLayout = new QHBoxLayout(replaceRow_);
    replaceLayout->setContentsMargins(0, 0, 0, 0);
    replaceLayout->setSpacing(spacing);
    // Indents the replace field by the width that the switch takes in the row above.
    replaceLayout->addSpacing(switchWidth);
    replaceField_ = new QLineEdit(replaceRow_);
    replaceField_->setMaximumWidth(fieldMax);
    replaceField_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(replaceField_, &QLineEdit::textEdited, this,
            [this](const QString &text) { find_.setReplacement(text); });
    replaceLayout->addWidget(replaceField_, 1);
    auto *replaceOne = new QToolButton(replaceRow_);
    replaceOne->setText(L("Reemplazar"));
    connect(replaceOne, &QToolButton::clicked, this, [this] { find_.replace(); });
    replaceLayout->addWidget(replaceOne);
    auto *replaceAll = new QToolButton(replaceRow_);
    replaceAll->setText(L("Reemplazar todo"));
    connect(replaceAll, &QToolButton::clicked, this, [this] { find_.replaceAll(); });
    replaceLayout->addWidget(replaceAll);
    replaceLayout->addStretch(1);
    column->addWidget(replaceRow_);

    // The height stays at the size hint, so the bar grows by the replace row when that shows and
    // takes no spare height from the pane.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The counter depends on the query as well as on the matches: with no matches, clearing the
    // field has to turn "no results" into an empty counter.
    connect(&find_, &FindController::queryChanged, this, [this] {
        updateQuery();
        updateCounter();
    });
    connect(&find_, &FindController::replacementChanged, this, &FindBar::updateReplacement);
    connect(&find_, &FindController::useRegexChanged, this, &FindBar::updateRegexDependents);
    for (auto changed : {&FindController::matchCountChanged, &FindController::currentMatchChanged,
                         &FindController::errorChanged})
        connect(&find_, changed, this, &FindBar::updateCounter);
    connect(&find_, &FindController::historyChanged, this,
            [this] { historyButton_->setVisible(!find_.history().isEmpty()); });
    connect(&workspace_, &Workspace::replaceVisibleChanged, this, &FindBar::updateReplaceRow);

    // The notification centre is shared, so a bar that is not visible leaves the request alone.
    focusToken_ = NotificationCenter::shared().observe(Notifications::focusFindField, [this](const Notification &) {
        if (isVisible())
            focusField(Field::find);
    });

    // Menus keep their own Escape.
    for (QWidget *child : findChildren<QWidget *>())
        if (!qobject_cast<QMenu *>(child))
            watchKeys(child);
    // The signals connected above report later changes only, so the first state is read here.
    // These calls must stay below the creation of the widgets, since they use the fields, the
    // counter, the replace row and the extended toggle.
    updateQuery();
    updateReplacement();
    updateRegexDependents();
    updateCounter();
    updateReplaceRow();
    historyButton_->setVisible(!find_.history().isEmpty());
    applyColors();
}

// Ties one option of the controller to a button through its getter, setter and change signal. The
// button is not placed in a layout here; the constructor does that from toggles_.
QToolButton *FindBar::toggle(const QString &label, const QString &help, std::function<bool()> get,
                             std::function<void(bool)> set, void (FindController::*changed)())
{
    QToolButton *button = makeOptionToggle(this, label, help, find_, std::move(get), std::move(set), changed);
    toggles_ << button;
    return button;
}

QToolButton *FindBar::symbolButton(const QString &symbol, const QString &help, bool bordered)
{
    auto *button = new QToolButton(this);
    button->setAutoRaise(!bordered);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(QSize(iconSide, iconSide));
    // A click leaves the keyboard where it was, so Return still works in the field after an arrow
    // is clicked, while Tab can still reach the button.
    button->setFocusPolicy(Qt::TabFocus);
    if (!help.isEmpty()) {
        button->setToolTip(help);
        button->setAccessibleName(help);
    }
    SymbolImage::setSymbol(button, symbol);
    symbolButtons_ << button;
    return button;
}

// The bar itself is the filter, so eventFilter() sees the widget's keys before the widget does. A
// child added after the constructor has run needs its own call.
void FindBar::watchKeys(QWidget *widget)
{
    widget->installEventFilter(this);
}

// Offers at most the first historyItems entries, in the controller's order, and starts from an
// empty menu so that reopening does not repeat them.
void FindBar::fillHistoryMenu()
{
    historyMenu_->clear();
    const QStringList &history = find_.history();
    for (qsizetype i = 0; i < history.size() && i < historyItems; ++i) {
        // A copy, kept by the action, so the choice does not depend on the history list staying
        // unchanged. plainMenuText() affects the label only; the query gets the entry itself.
        const QString entry = history.at(i);
        historyMenu_->addAction(plainMenuText(entry), this, [this, entry] { find_.setQuery(entry); });
    }
}

void FindBar::updateQuery()
{
    setTextIfDifferent(findField_, find_.query());
}

void FindBar::updateReplacement()
{
    setTextIfDifferent(replaceField_, find_.replacement());
}

// Extended mode is only disabled while regular expressions are on; its value is not touched, so it
// shows again as it was when they are turned off.
void FindBar::updateRegexDependents()
{
    extendedToggle_->setEnabled(!find_.useRegex());
    QString placeholder = L("Reemplazar");
    if (find_.useRegex())
        placeholder += L("  ($1, $2… para grupos)");
    replaceField_->setPlaceholderText(placeholder);
}

// The order of the cases matters: an error hides any count, and an empty query is tested before
// zero matches so that an empty field does not claim there are no results. With 12 matches the
// text is "3 de 12" on the third and "12 resultados" when none is current. If counting stopped at
// 1000, it reads "3 de más de 1000".
QString FindBar::counterText(const FindController &find)
{
    if (find.error())
        return *find.error();
    if (find.query().isEmpty())
        return {};
    if (find.matchCount() == 0)
        return L("Sin resultados");
    // A count that stopped at its limit is no count of every match.
    const QString count =
        find.moreMatches() ? L("más de %1").arg(find.matchCount()) : QString::number(find.matchCount());
    // Matches are numbered from 1; zero or less means that none is current.
    if (find.currentMatch() <= 0)
        return count + L(" resultados");
    return QString::number(find.currentMatch()) + L(" de ") + count;
}

// A query that finds nothing is coloured like an error, but an empty field with no error is not.
bool FindBar::counterIsError(const FindController &find)
{
    return find.error() || (find.matchCount() == 0 && !find.query().isEmpty());
}

void FindBar::updateCounter()
{
    const QString text = counterText(find_);
    counter_->setText(text);
    // A count keeps its room while the row has any (the field gives way first); a longer
    // message may be cut.
    const QFontMetrics metrics(counter_->font());
    const QString widestCount = find_.moreMatches() ? L("más de %1").arg(QStringLiteral("000000")) : QStringLiteral("00000");
    const int widest = metrics.horizontalAdvance(QStringLiteral("00000") + L(" de ") + widestCount) + 1;
    // With a limit of 95 pixels, a text 80 wide asks for 81, an error message 300 wide asks for 95
    // and is cut, and an empty text asks for counterMin, 44. std::clamp needs the limit to be no
    // smaller than counterMin.
    static_cast<Counter *>(counter_)->setLeastWidth(std::clamp(metrics.horizontalAdvance(text) + 1, counterMin, widest));
    ViewStyle::setTextColor(counter_, counterIsError(find_) ? ViewStyle::named(ViewStyle::Named::red, palette())
                                                            : ViewStyle::secondary(palette()));
}

void FindBar::updateReplaceRow()
{
    const bool shown = workspace_.replaceVisible();
    replaceRow_->setVisible(shown);
    SymbolImage::setSymbol(replaceSwitch_, shown ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    // Runs after the switch has its new symbol, so that the chevron gets the current colour too.
    applyColors();
}

// The icons and the counter take their colours from the palette at the time of the call, so this
// has to run again after a palette or symbol change.
void FindBar::applyColors()
{
    const QColor color = ViewStyle::secondary(palette());
    for (QToolButton *button : std::as_const(symbolButtons_))
        SymbolImage::setIcon(button, color);
    updateCounter();
}

// Asking for the replace field while its row is hidden does nothing: neither the selection nor the
// focus moves.
void FindBar::focusField(Field field)
{
    QLineEdit *target = field == Field::find ? findField_ : replaceField_;
    if (field == Field::replace && !replaceRow_->isVisible())
        return;
    // What is typed next replaces the query shown, as in every find field.
    target->selectAll();
    KeyboardReturn::take(target);
}

void FindBar::close()
{
    // Done before the bar is hidden: Qt moves the focus to another widget by itself when the one
    // holding it is hidden, and the keyboard has to go back to the editor instead.
    KeyboardReturn::current(workspace_).giveBack(workspace_);
    workspace_.setFindVisible(false);
    find_.clearHighlights();
}

// Handles Escape from any watched child, but Return only from the two fields, so that a focused
// button or toggle keeps its own handling of it. Other keys and events pass through untouched.
bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    // Both event types let through above are QKeyEvents, which makes this cast valid.
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool isEscape = key->key() == Qt::Key_Escape;
    const bool inField = watched == findField_ || watched == replaceField_;
    if (!isEscape && !(isReturn && inField))
        return QWidget::eventFilter(watched, event);
    // Qt sends ShortcutOverride ahead of the key press. Accepting it makes the key arrive as an
    // ordinary KeyPress, and the action runs on that second pass; acting here as well would run it
    // twice.
    if (type == QEvent::ShortcutOverride) {
        // The bar's keys win over window shortcuts bound to the same keys.
        event->accept();
        return true;
    }
    if (isEscape) {
        close();
        return true;
    }
    // Return goes to the next match and Shift+Return to the previous one; in the replace field,
    // Return replaces.
    if (watched == findField_)
        find_.find(!(key->modifiers() & Qt::ShiftModifier), false);
    else
        find_.replace();
    return true;
}

void FindBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // After the pane has laid the bar out and the editor's own focus handling is done.
    QPointer<FindBar> self(this);
    // The bar may be deleted or hidden again before the queued call runs, hence the guarded
    // pointer and the second look at its visibility.
    MainQueue::async([self] {
        if (self && self->isVisible())
            self->focusField(Field::find);
    });
}

void FindBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewStyle::windowBackground(palette()));
    // The divider takes the bottom pixel row, which the extra 1 in the column's lower margin keeps
    // free of widgets.
    painter.fillRect(QRect(0, height() - 1, width(), 1), ViewStyle::separator(palette()));
}

void FindBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Icons already made keep their old colour when the palette changes, for example on a switch
    // between light and dark, so they are coloured again here.
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}
