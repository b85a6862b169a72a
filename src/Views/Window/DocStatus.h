#pragma once
// The two halves of the status bar that follow the active document: on the left what it is
// doing (its status line, with a spinner while busy and a stop while its long job can be
// stopped) or where it lives; on the right the
// caret summary, the line count and the indentation, encoding, line-ending and language menus.
#include <QUuid>
#include <QWidget>

#include <memory>

#include "Workspace/Workspace.h"

class BusySpinner;
class ElidedLabel;
class EditorDocument;
class QLabel;
class StatusButton;
struct WindowServices;

class DocStatusLeft : public QWidget
{
    Q_OBJECT
public:
    DocStatusLeft(const std::shared_ptr<EditorDocument> &document, QWidget *parent = nullptr);

    BusySpinner *spinner() const { return spinner_; }
    // Shown beside the spinner while the document's long job can be stopped.
    StatusButton *stopButton() const { return stop_; }
    QLabel *statusLabel() const { return status_; }
    QLabel *iconLabel() const { return icon_; }
    QString symbol() const { return symbol_; }
    ElidedLabel *pathLabel() const { return path_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    std::weak_ptr<EditorDocument> document_;
    BusySpinner *spinner_;
    StatusButton *stop_;
    QLabel *status_;
    QLabel *icon_;
    QString symbol_;
    ElidedLabel *path_;
};

class DocStatusRight : public QWidget
{
    Q_OBJECT
public:
    DocStatusRight(Workspace &workspace, WindowServices &services, const std::shared_ptr<EditorDocument> &document,
                   QWidget *parent = nullptr);
    ~DocStatusRight() override;

    StatusButton *caretButton() const { return caret_; }
    QLabel *lineCountLabel() const { return lines_; }
    StatusButton *indentationMenu() const { return indentation_; }
    StatusButton *encodingMenu() const { return encoding_; }
    StatusButton *lineEndingMenu() const { return lineEnding_; }
    StatusButton *languageMenu() const { return language_; }

    // Shows the workspace's caret summary; nothing else is touched.
    void updateCaret();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateLineCount();
    void updateIndentation();
    void updateEncoding();
    void updateLineEnding();
    void updateLanguage();
    void applyColors();

    Workspace &workspace_;
    std::weak_ptr<EditorDocument> document_;
    QUuid observer_;
    StatusButton *caret_;
    QLabel *lines_;
    StatusButton *indentation_;
    StatusButton *encoding_;
    StatusButton *lineEnding_;
    StatusButton *language_;
};
