#pragma once
// The interface-language rows: the picker ("Según el sistema", then the table's languages by
// their own names) and, while the pick differs from the language the program was launched
// with, a hint with a button that restarts the program.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class UserDefaults;

class LanguagePicker : public QObject
{
    Q_OBJECT
public:
    // `store` holds the choice; the picker reads it once, here.
    LanguagePicker(UserDefaults &store, QObject *parent = nullptr);

    QComboBox *picker() const { return picker_; }
    // The hint and the restart button; shown while the pick differs from the launch's.
    QWidget *restartRow() const { return restartRow_; }
    QPushButton *restartButton() const { return restart_; }
    QString selected() const { return selected_; }

private:
    void pick(const QString &code);
    void showRestartRow();

    UserDefaults &store_;
    QString selected_;
    QComboBox *picker_;
    QWidget *restartRow_;
    QPushButton *restart_;
};
