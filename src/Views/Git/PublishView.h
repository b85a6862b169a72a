#pragma once
// The publish window's content: the new repository's name (the project folder's by default),
// description and privacy; "Publicar" hands them to the client and closes this window when
// publishing ends.
#include <QWidget>

class BusySpinner;
class GitHub;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Workspace;

class PublishView : public QWidget
{
    Q_OBJECT
public:
    PublishView(GitHub &github, Workspace &workspace, QWidget *parent = nullptr);

    bool busy() const { return busy_; }
    void publish();

    // For tests.
    QPushButton *connectButton() const { return connect_; }
    QLineEdit *nameField() const { return name_; }
    QLineEdit *descriptionField() const { return description_; }
    QCheckBox *privateToggle() const { return private_; }
    QLabel *note() const { return note_; }
    BusySpinner *spinner() const { return spinner_; }
    QPushButton *publishButton() const { return publish_; }

private:
    void update();

    GitHub &github_;
    bool busy_ = false;
    QPushButton *connect_ = nullptr;
    QLineEdit *name_;
    QLineEdit *description_;
    QCheckBox *private_;
    QLabel *note_;
    BusySpinner *spinner_;
    QPushButton *publish_;
};
