#include "Platform/Localization.h"
#include "Settings/Preferences.h"
#include "Settings/SettingRanges.h"
#include "Views/Settings/SettingsForm.h"
#include "Views/Settings/SettingsTabs.h"
#include "Views/Settings/StepperRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {
// The whole part of a number, as labels show it (13.5 reads 13).
qint64 whole(double v)
{
    return qint64(std::trunc(v));
}

class EditorSettings : public SettingsForm
{
public:
    explicit EditorSettings(Preferences &p) : SettingsForm(p)
    {
        QFormLayout *letter = section(L("Letra"));
        std::vector<Entry> fonts;
        for (const QString &family : Preferences::monospaceFonts())
            fonts.push_back({family, family});
        QComboBox *font = picker(letter, L("Fuente"), fonts, ZZ_SETTING(fontName));
        for (int i = 0; i < font->count(); ++i) {
            QFont f(font->itemText(i));
            f.setPixelSize(12);
            font->setItemData(i, f, Qt::FontRole);
        }
        stepper(
            letter, [](double v) { return L("Tamaño: %1 pt").arg(whole(v)); }, SettingRanges::fontSize.low,
            SettingRanges::fontSize.high, 1, ZZ_SETTING(fontSize));
        lineSpacing(letter);

        QFormLayout *indent = section(L("Sangría"));
        stepper(
            indent, [](double v) { return L("Ancho de tabulación: %1").arg(whole(v)); },
            SettingRanges::tabWidth.low, SettingRanges::tabWidth.high, 1,
            ZZ_SETTING(tabWidth));
        toggle(indent, L("Insertar espacios al pulsar Tab"), ZZ_SETTING(insertSpaces));
        toggle(indent, L("Detectar la sangría de cada archivo"), ZZ_SETTING(detectIndentation));
        toggle(indent, L("Sangría automática al pulsar Intro"), ZZ_SETTING(autoIndent));

        QFormLayout *view = section(L("Vista"));
        toggle(view, L("Números de línea"), ZZ_SETTING(showLineNumbers));
        toggle(view, L("Plegado de código"), ZZ_SETTING(showFolding));
        toggle(view, L("Mapa del documento (minimapa)"), ZZ_SETTING(showMinimap));
        toggle(view, L("Guías de sangría"), ZZ_SETTING(showIndentGuides));
        toggle(view, L("Resaltar la línea actual"), ZZ_SETTING(highlightCurrentLine));
        toggle(view, L("Mostrar espacios, tabulaciones y saltos"), ZZ_SETTING(showInvisibles));
        toggle(view, L("Ajuste de línea"), ZZ_SETTING(wordWrap));
        toggle(view, L("Permitir desplazarse más allá del final"), ZZ_SETTING(scrollPastEnd));
        stepper(
            view,
            [](double v) {
                return whole(v) == 0 ? L("Guía de columna: no") : L("Guía de columna: %1").arg(whole(v));
            },
            SettingRanges::columnGuide.low, SettingRanges::columnGuide.high, 10, ZZ_SETTING(columnGuide));

        QFormLayout *aids = section(L("Ayudas al escribir"));
        toggle(aids, L("Cerrar paréntesis, corchetes y comillas"), ZZ_SETTING(autoCloseBrackets));
        toggle(aids, L("Cerrar etiquetas HTML/XML"), ZZ_SETTING(autoCloseTags));
        toggle(aids, L("Autocompletar palabras y funciones"), ZZ_SETTING(autocomplete));
        toggle(aids, L("Abreviaturas Emmet con Tab (HTML y CSS)"), ZZ_SETTING(emmet));
        toggle(aids, L("Resaltar las apariciones de la selección"), ZZ_SETTING(highlightOccurrences));
    }

private:
    // 0..20 stands for 1.00..2.00 in steps of 0.05; stored on every step.
    void lineSpacing(QFormLayout *form)
    {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel;
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(QStringLiteral("lineSpacing"));
        slider->setRange(0, 20);
        slider->setSingleStep(1);
        slider->setPageStep(2);
        layout->addWidget(label);
        layout->addWidget(slider, 1);
        form->addRow(row);
        Preferences &p = prefs();
        follow(QStringLiteral("lineSpacing"), [&p, label, slider] {
            const double v = p.lineSpacing();
            label->setText(L("Interlineado: %1").arg(QString::number(v, 'f', 2)));
            const QSignalBlocker blocker(slider);
            slider->setValue(int(std::lround((v - 1.0) * 20)));
        });
        connect(slider, &QSlider::valueChanged, this, [&p](int step) { p.set_lineSpacing(1.0 + step * 0.05); });
    }
};
}

SettingsForm *SettingsTabs::editor(Preferences &prefs)
{
    return new EditorSettings(prefs);
}
