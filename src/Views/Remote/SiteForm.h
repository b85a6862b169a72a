#pragma once
// The form of the site manager: the record being edited, its password field, and the bar with
// the connection test, "Guardar" and "Conectar". Controls show the model and hand every user
// edit back to it; a record the model replaces (another site loaded, a new one) is shown
// without counting as an edit.
#include <QWidget>

#include "Remote/RemoteSite.h"
#include "Workspace/WorkspaceFiles.h"

class BusySpinner;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class SiteManagerModel;

class SiteForm : public QWidget
{
    Q_OBJECT
public:
    explicit SiteForm(SiteManagerModel &model, QWidget *parent = nullptr);

    // Saves, then shows the site in the remote tree and closes the window.
    void connectSite();

    // The controls, for the window's tests.
    QLineEdit *nameField, *groupField, *hostField, *userField, *passwordField, *keyField, *remoteField,
        *localField, *webField;
    QComboBox *protocolPicker, *authPicker;
    QSpinBox *portField;
    QCheckBox *savePasswordToggle, *autoUploadToggle, *passiveToggle, *certificateToggle;
    QPushButton *keyButton, *localButton, *testButton, *saveButton, *connectButton;
    QPlainTextEdit *notesField;
    QGroupBox *ftpSection;
    QLabel *keyNote, *agentNote, *ftpWarning, *validationCaption, *resultLabel;
    BusySpinner *spinner;

private:
    void refresh();
    // Asks for a file or folder and puts its path, home abbreviated to "~", into the record.
    void choosePath(const FilePanels::OpenOptions &options, QString RemoteSite::*member);
    void chooseKey();
    void chooseLocalFolder();
    // Shows or hides a row of a form layout, label included.
    static void setRowShown(QFormLayout *form, QWidget *field, bool shown);

    SiteManagerModel &model_;
    QFormLayout *authForm_;
    QFormLayout *ftpForm_;
    QLabel *resultIcon_;
};
