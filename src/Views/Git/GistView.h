#pragma once
// The gist window's content: the file name (the active document's title by default) and
// whether the gist is public; "Crear gist" sends the active editor's selection, or its whole
// text, and closes the window.
#include <QWidget>

class GitHub;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Workspace;

class GistView : public QWidget
{
    Q_OBJECT
public:
    GistView(GitHub &github, Workspace &workspace, QWidget *parent = nullptr);

    void createGist();

    // For tests.
    QPushButton *connectButton() const { return connect_; }
    QLineEdit *fileNameField() const { return fileName_; }
    QCheckBox *publicToggle() const { return public_; }
    QPushButton *createButton() const { return create_; }

private:
    GitHub &github_;
    Workspace &workspace_;
    QPushButton *connect_ = nullptr;
    QLineEdit *fileName_;
    QCheckBox *public_;
    QPushButton *create_;
};
