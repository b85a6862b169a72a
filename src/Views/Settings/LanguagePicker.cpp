#include "Views/Settings/LanguagePicker.h"

#include "Platform/Localization.h"
#include "Settings/AppLanguage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

LanguagePicker::LanguagePicker(UserDefaults &store, QObject *parent)
    : QObject(parent), store_(store), selected_(AppLanguage::current(store)), picker_(new QComboBox),
      restartRow_(new QWidget), restart_(new QPushButton(L("Reiniciar ahora")))
{
    picker_->setObjectName(QStringLiteral("language"));
    picker_->addItem(L("Según el sistema"), QString());
    picker_->insertSeparator(1);
    for (const AppLanguage::Language &language : AppLanguage::all)
        picker_->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    // A stored code outside the table selects nothing.
    picker_->setCurrentIndex(selected_.isEmpty() ? 0 : picker_->findData(selected_));
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            pick(picker_->itemData(index).toString());
    });

    auto *row = new QHBoxLayout(restartRow_);
    row->setContentsMargins(0, 0, 0, 0);
    auto *hint = new QLabel(L("El cambio se aplica al reiniciar ZudeZAR."));
    hint->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    ViewStyle::setSecondaryTextColor(hint);
    row->addWidget(hint);
    row->addStretch(1);
    row->addWidget(restart_);
    restart_->setObjectName(QStringLiteral("restart"));
    connect(restart_, &QPushButton::clicked, this, [] { AppLanguage::relaunch(); });
    showRestartRow();
}

void LanguagePicker::pick(const QString &code)
{
    if (code == selected_)
        return;
    selected_ = code;
    AppLanguage::setCurrent(code, store_);
    showRestartRow();
}

void LanguagePicker::showRestartRow()
{
    // Against what the running interface follows, not what was stored since.
    restartRow_->setVisible(selected_ != AppLanguage::launchCode());
}
