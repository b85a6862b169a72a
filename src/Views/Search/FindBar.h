#pragma once
// The find and replace bar over the active pane's editor. Every control reads or writes the
// find model or calls one of its operations; the bar itself keeps only which field has the
// keyboard focus. Return in the search field finds (Shift+Return backwards), Return in the
// replacement field replaces, Escape anywhere in the bar closes it.
#include <QPointer>
#include <QWidget>

#include <functional>

#include "Platform/NotificationCenter.h"

class ElidedLabel;
class FindController;
class FindInFiles;
class QLineEdit;
class QMenu;
class QToolButton;
class Workspace;

class FindBar : public QWidget
{
    Q_OBJECT
public:
    enum class Field { find, replace };
    static constexpr int historyItems = 20;

    // `previousKey` and `nextKey` are the shortcut labels quoted in the help texts of the two
    // arrow buttons (empty: none quoted).
    FindBar(FindController &find, FindInFiles &search, Workspace &workspace, const QString &previousKey,
            const QString &nextKey, QWidget *parent = nullptr);

    // Hides the bar, clears every document's highlights and gives the editor the focus back.
    void close();
    void focusField(Field field);

    // The counter's text and whether it is drawn in red.
    static QString counterText(const FindController &find);
    static bool counterIsError(const FindController &find);

    // For tests.
    QLineEdit *findField() const { return findField_; }
    QLineEdit *replaceField() const { return replaceField_; }
    QWidget *replaceRow() const { return replaceRow_; }
    ElidedLabel *counter() const { return counter_; }
    QToolButton *historyButton() const { return historyButton_; }
    QToolButton *extendedToggle() const { return extendedToggle_; }
    QMenu *moreMenu() const { return moreMenu_; }
    QMenu *historyMenu() const { return historyMenu_; }
    // The toggles in their order: case, whole word, expression, extended, in selection.
    const QList<QToolButton *> &toggles() const { return toggles_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QToolButton *toggle(const QString &label, const QString &help, std::function<bool()> get,
                        std::function<void(bool)> set, void (FindController::*changed)());
    QToolButton *symbolButton(const QString &symbol, const QString &help, bool bordered);
    void fillHistoryMenu();
    void updateQuery();
    void updateReplacement();
    void updateCounter();
    void updateReplaceRow();
    void updateRegexDependents();
    void applyColors();
    void watchKeys(QWidget *widget);

    FindController &find_;
    FindInFiles &search_;
    Workspace &workspace_;
    QToolButton *replaceSwitch_ = nullptr;
    QLineEdit *findField_ = nullptr;
    QToolButton *historyButton_ = nullptr;
    QMenu *historyMenu_ = nullptr;
    QList<QToolButton *> toggles_;
    QToolButton *extendedToggle_ = nullptr;
    ElidedLabel *counter_ = nullptr;
    QMenu *moreMenu_ = nullptr;
    QList<QToolButton *> symbolButtons_;
    QWidget *replaceRow_ = nullptr;
    QLineEdit *replaceField_ = nullptr;
    NotificationCenter::Token focusToken_;
};
