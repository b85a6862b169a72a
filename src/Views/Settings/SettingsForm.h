#pragma once
// One tab of the settings window: a scrolling column of sections, each a header over a framed
// form. Every control is built once and bound to one setting: it shows the stored value when
// built and again whenever that setting changes (wherever the change came from), and a change
// by the user is stored at once. The form is never rebuilt, so focus, scroll position and text
// cursor stay where they are.
#include <QScrollArea>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class Preferences;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QVBoxLayout;
class StepperRow;

class SettingsForm : public QScrollArea
{
    Q_OBJECT
public:
    explicit SettingsForm(Preferences &prefs, QWidget *parent = nullptr);

    Preferences &prefs() const { return prefs_; }
    // As wide as the rows want plus the vertical scroll bar: the window that fits it neither
    // squeezes the rows nor scrolls sideways.
    QSize minimumSizeHint() const override;

    // A section under `header` (none: the unnamed first group).
    QFormLayout *section(const QString &header = {});
    // A line of help in the caption font and the secondary colour.
    QLabel *caption(QFormLayout *form, const QString &text);

    QCheckBox *toggle(QFormLayout *form, const QString &text, const QString &key, std::function<bool()> read,
                      std::function<void(bool)> write);
    struct Entry
    {
        QString label;
        QString value;
    };
    // A stored value with no entry selects none; nothing is written until the user picks one.
    QComboBox *picker(QFormLayout *form, const QString &text, const std::vector<Entry> &entries, const QString &key,
                      std::function<QString()> read, std::function<void(const QString &)> write);
    StepperRow *stepper(QFormLayout *form, std::function<QString(double)> label, double minimum, double maximum,
                        double step, const QString &key, std::function<double()> read, std::function<void(double)> write);

    // Runs `refresh` now and whenever the setting `key` changes.
    void follow(const QString &key, std::function<void()> refresh);

private:
    Preferences &prefs_;
    QVBoxLayout *column_;
    std::multimap<QString, std::function<void()>> refreshers_;
};

// The getter and setter of a setting, with its key: ZZ_SETTING(fontSize).
#define ZZ_SETTING(name)                                                                                        \
    QStringLiteral(#name), [&p = prefs()] { return p.name(); }, [&p = prefs()](const auto &v) { p.set_##name(v); }
