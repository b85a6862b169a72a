#include "Views/Remote/SiteForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Remote/SiteManagerWindow.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WorkspaceFiles.h"

namespace {

QString abbreviatedHome(const QString &path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

void setText(QLineEdit *field, const QString &text)
{
    // Only a different text: the field being typed in keeps its caret.
    if (field->text() != text)
        field->setText(text);
}

QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    ViewStyle::setSecondaryTextColor(label);
    return label;
}

QWidget *withButton(QLineEdit *field, QPushButton *button)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(button);
    return row;
}

}

SiteForm::SiteForm(SiteManagerModel &model, QWidget *parent) : QWidget(parent), model_(model)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(16, 12, 16, 12);
    scroll->setWidget(content);
    outer->addWidget(scroll, 1);

    // ---- Name, group, protocol, address.
    auto *first = new QGroupBox;
    auto *main = new QFormLayout(first);
    nameField = new QLineEdit;
    main->addRow(L("Nombre"), nameField);
    groupField = new QLineEdit;
    groupField->setPlaceholderText(L("Clientes, Producción…"));
    main->addRow(L("Grupo (opcional)"), groupField);
    protocolPicker = new QComboBox;
    for (RemoteProtocol p : RemoteProtocols::allCases)
        protocolPicker->addItem(RemoteProtocols::label(p), int(p));
    main->addRow(L("Protocolo"), protocolPicker);
    hostField = new QLineEdit;
    hostField->setPlaceholderText(L("servidor.example.com o 192.168.1.10"));
    portField = new QSpinBox;
    portField->setRange(1, 65535);
    portField->setGroupSeparatorShown(false);
    portField->setFixedWidth(110);
    auto *hostRow = new QWidget;
    auto *hostLayout = new QHBoxLayout(hostRow);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->addWidget(hostField, 1);
    hostLayout->addWidget(new QLabel(L("Puerto")));
    hostLayout->addWidget(portField);
    main->addRow(L("Servidor"), hostRow);
    userField = new QLineEdit;
    main->addRow(L("Usuario"), userField);
    column->addWidget(first);

    // ---- Login.
    auto *auth = new QGroupBox(L("Autenticación"));
    authForm_ = new QFormLayout(auth);
    authPicker = new QComboBox;
    for (RemoteAuth a : RemoteAuths::allCases)
        authPicker->addItem(RemoteAuths::label(a), int(a));
    authForm_->addRow(L("Método"), authPicker);
    passwordField = new QLineEdit;
    passwordField->setEchoMode(QLineEdit::Password);
    authForm_->addRow(L("Contraseña"), passwordField);
    savePasswordToggle = new QCheckBox(L("Guardar la contraseña en el llavero"));
    authForm_->addRow(savePasswordToggle);
    keyField = new QLineEdit;
    keyField->setPlaceholderText(QStringLiteral("~/.ssh/id_ed25519"));
    keyButton = new QPushButton(L("Elegir…"));
    authForm_->addRow(L("Clave privada"), withButton(keyField, keyButton));
    keyNote = note(L("Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del "
                     "llavero del sistema)."));
    authForm_->addRow(keyNote);
    agentNote = note(L("Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión."));
    authForm_->addRow(agentNote);
    column->addWidget(auth);

    // ---- Folders.
    auto *folders = new QGroupBox(L("Carpetas"));
    auto *folderForm = new QFormLayout(folders);
    remoteField = new QLineEdit;
    remoteField->setPlaceholderText(L("/var/www/html  (vacío = carpeta del usuario)"));
    folderForm->addRow(L("Carpeta remota inicial"), remoteField);
    localField = new QLineEdit;
    localField->setPlaceholderText(L("Copia local del sitio"));
    localButton = new QPushButton(L("Elegir…"));
    folderForm->addRow(L("Carpeta local (opcional)"), withButton(localField, localButton));
    autoUploadToggle = new QCheckBox(L("Subir al servidor al guardar archivos de la carpeta local"));
    folderForm->addRow(autoUploadToggle);
    webField = new QLineEdit;
    webField->setPlaceholderText(L("https://example.com (para «Abrir en el navegador»)"));
    folderForm->addRow(L("URL pública"), webField);
    column->addWidget(folders);

    // ---- FTP.
    ftpSection = new QGroupBox(QStringLiteral("FTP"));
    ftpForm_ = new QFormLayout(ftpSection);
    passiveToggle = new QCheckBox(L("Modo pasivo"));
    ftpForm_->addRow(passiveToggle);
    certificateToggle = new QCheckBox(L("Aceptar certificados TLS no válidos o autofirmados"));
    ftpForm_->addRow(certificateToggle);
    ftpWarning = new QLabel;
    {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QColor orange = ViewStyle::named(ViewStyle::Named::orange, palette());
        auto *icon = new QLabel;
        icon->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.shield"), orange, 14, devicePixelRatioF()));
        ftpWarning->setText(L("FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP."));
        ftpWarning->setWordWrap(true);
        ftpWarning->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
        ViewStyle::setTextColor(ftpWarning, orange);
        layout->addWidget(icon, 0, Qt::AlignTop);
        layout->addWidget(ftpWarning, 1);
        ftpForm_->addRow(row);
    }
    column->addWidget(ftpSection);

    // ---- Notes.
    auto *notes = new QGroupBox(L("Notas"));
    auto *notesLayout = new QVBoxLayout(notes);
    notesField = new QPlainTextEdit;
    notesField->setFixedHeight(50);
    notesLayout->addWidget(notesField);
    column->addWidget(notes);

    column->addStretch(1);

    // Under the scrolling column, over the buttons it explains: seen whatever the scroll.
    validationCaption = new QLabel;
    validationCaption->setWordWrap(true);
    validationCaption->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    validationCaption->setContentsMargins(16, 8, 16, 8);
    ViewStyle::setTextColor(validationCaption, ViewStyle::named(ViewStyle::Named::red, palette()));
    outer->addWidget(validationCaption);

    // ---- Button bar.
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    outer->addWidget(line);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 12, 12, 12);
    spinner = new BusySpinner(16);
    bar->addWidget(spinner, 0, Qt::AlignVCenter);
    resultIcon_ = new QLabel;
    bar->addWidget(resultIcon_, 0, Qt::AlignVCenter);
    resultLabel = new QLabel;
    resultLabel->setTextFormat(Qt::PlainText); // the server's own words may be in it
    resultLabel->setWordWrap(true);
    resultLabel->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    resultLabel->setMaximumHeight(QFontMetrics(resultLabel->font()).lineSpacing() * 3 + 2);
    bar->addWidget(resultLabel, 1, Qt::AlignVCenter);
    testButton = new QPushButton(L("Probar conexión"));
    saveButton = new QPushButton(L("Guardar"));
    connectButton = new QPushButton(L("Conectar"));
    connectButton->setDefault(true);
    for (QPushButton *b : {testButton, saveButton, connectButton})
        bar->addWidget(b, 0, Qt::AlignVCenter);
    outer->addLayout(bar);

    // ---- User edits go to the model; nothing here reacts to the model's own changes.
    auto text = [this](QLineEdit *field, QString RemoteSite::*member) {
        connect(field, &QLineEdit::textEdited, this,
                [this, member](const QString &value) { model_.edit([&](RemoteSite &d) { d.*member = value; }); });
    };
    text(nameField, &RemoteSite::name);
    text(groupField, &RemoteSite::group);
    text(hostField, &RemoteSite::host);
    text(userField, &RemoteSite::user);
    text(keyField, &RemoteSite::keyPath);
    text(remoteField, &RemoteSite::remotePath);
    text(localField, &RemoteSite::localPath);
    text(webField, &RemoteSite::webURL);
    auto toggle = [this](QCheckBox *box, bool RemoteSite::*member) {
        connect(box, &QCheckBox::clicked, this,
                [this, member](bool on) { model_.edit([&](RemoteSite &d) { d.*member = on; }); });
    };
    toggle(savePasswordToggle, &RemoteSite::savePassword);
    toggle(autoUploadToggle, &RemoteSite::autoUploadLocal);
    toggle(passiveToggle, &RemoteSite::passive);
    toggle(certificateToggle, &RemoteSite::ignoreCertificate);
    connect(passwordField, &QLineEdit::textEdited, this, [this](const QString &value) { model_.editPassword(value); });
    connect(protocolPicker, &QComboBox::activated, this, [this](int index) {
        model_.chooseProtocol(RemoteProtocol(protocolPicker->itemData(index).toInt()));
    });
    connect(authPicker, &QComboBox::activated, this, [this](int index) {
        const auto a = RemoteAuth(authPicker->itemData(index).toInt());
        model_.edit([a](RemoteSite &d) { d.auth = a; });
    });
    // Signals are blocked while the model's values are shown, so these are the user's.
    connect(portField, &QSpinBox::valueChanged, this,
            [this](int value) { model_.edit([value](RemoteSite &d) { d.port = value; }); });
    connect(notesField, &QPlainTextEdit::textChanged, this, [this] {
        const QString value = notesField->toPlainText();
        model_.edit([&](RemoteSite &d) { d.notes = value; });
    });
    connect(keyButton, &QPushButton::clicked, this, [this] { chooseKey(); });
    connect(localButton, &QPushButton::clicked, this, [this] { chooseLocalFolder(); });
    connect(testButton, &QPushButton::clicked, this, [this] { model_.test(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { model_.save(); });
    connect(connectButton, &QPushButton::clicked, this, [this] { connectSite(); });

    for (auto signal : {&SiteManagerModel::draftChanged, &SiteManagerModel::passwordChanged,
                        &SiteManagerModel::testingChanged, &SiteManagerModel::testResultChanged})
        connect(&model_, signal, this, [this] { refresh(); });
    refresh();
}

void SiteForm::setRowShown(QFormLayout *form, QWidget *field, bool shown)
{
    form->setRowVisible(field, shown);
}

void SiteForm::refresh()
{
    const RemoteSite &d = model_.draft();
    {
        const QList<QWidget *> controls{nameField,      groupField,  hostField,     userField,    passwordField,
                                        keyField,       remoteField, localField,    webField,     protocolPicker,
                                        authPicker,     portField,   notesField,    savePasswordToggle,
                                        autoUploadToggle, passiveToggle, certificateToggle};
        std::vector<std::unique_ptr<QSignalBlocker>> blockers;
        for (QWidget *w : controls)
            blockers.push_back(std::make_unique<QSignalBlocker>(w));
        setText(nameField, d.name);
        setText(groupField, d.group);
        setText(hostField, d.host);
        setText(userField, d.user);
        setText(passwordField, model_.password());
        setText(keyField, d.keyPath);
        setText(remoteField, d.remotePath);
        setText(localField, d.localPath);
        setText(webField, d.webURL);
        protocolPicker->setCurrentIndex(protocolPicker->findData(int(d.proto)));
        authPicker->setCurrentIndex(authPicker->findData(int(d.auth)));
        portField->setValue(d.port);
        if (notesField->toPlainText() != d.notes)
            notesField->setPlainText(d.notes);
        savePasswordToggle->setChecked(d.savePassword);
        autoUploadToggle->setChecked(d.autoUploadLocal);
        passiveToggle->setChecked(d.passive);
        certificateToggle->setChecked(d.ignoreCertificate);
    }
    const bool sftp = d.proto == RemoteProtocol::sftp;
    setRowShown(authForm_, authPicker, sftp);
    setRowShown(authForm_, passwordField, d.auth == RemoteAuth::password);
    setRowShown(authForm_, savePasswordToggle, d.auth == RemoteAuth::password);
    setRowShown(authForm_, keyField->parentWidget(), d.auth == RemoteAuth::key);
    setRowShown(authForm_, keyNote, d.auth == RemoteAuth::key);
    setRowShown(authForm_, agentNote, d.auth == RemoteAuth::agent);
    ftpSection->setVisible(!sftp);
    setRowShown(ftpForm_, certificateToggle, d.proto == RemoteProtocol::ftps || d.proto == RemoteProtocol::ftpsImplicit);
    setRowShown(ftpForm_, ftpWarning->parentWidget(), d.proto == RemoteProtocol::ftp);
    autoUploadToggle->setEnabled(!d.localPath.isEmpty());

    const QString problem = model_.validationMessage();
    validationCaption->setText(problem);
    validationCaption->setVisible(!problem.isEmpty());
    const bool submit = model_.canSubmit();
    testButton->setEnabled(submit && !model_.testing());
    saveButton->setEnabled(submit);
    connectButton->setEnabled(submit);

    spinner->setVisible(model_.testing());
    const auto &result = model_.testResult();
    resultIcon_->setVisible(result.has_value());
    resultLabel->setVisible(result.has_value());
    if (result) {
        const QColor color = ViewStyle::named(result->ok ? ViewStyle::Named::green : ViewStyle::Named::red, palette());
        resultIcon_->setPixmap(SymbolImage::pixmap(
            result->ok ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.octagon.fill"), color, 16,
            devicePixelRatioF()));
        resultLabel->setText(LiteralText::message(result->message));
    }
}

void SiteForm::choosePath(const FilePanels::OpenOptions &options, QString RemoteSite::*member)
{
    const QStringList chosen = FilePanels::shared().chooseToOpen(options);
    if (chosen.isEmpty())
        return;
    const QString path = abbreviatedHome(chosen.first());
    model_.edit([&](RemoteSite &d) { d.*member = path; });
}

void SiteForm::chooseKey()
{
    FilePanels::OpenOptions options;
    options.multiple = false;
    options.showHidden = true;
    options.directory = QDir::homePath() + QStringLiteral("/.ssh");
    choosePath(options, &RemoteSite::keyPath);
}

void SiteForm::chooseLocalFolder()
{
    FilePanels::OpenOptions options;
    options.files = false;
    options.folders = true;
    options.multiple = false;
    choosePath(options, &RemoteSite::localPath);
}

void SiteForm::connectSite()
{
    if (!model_.canSubmit())
        return;
    model_.save();
    const QUuid id = model_.draft().id;
    if (QWidget *w = window())
        w->close();
    MainQueue::async([id] {
        if (const auto &open = SiteManagerWindow::siteOpener())
            open(id);
    });
}
