#pragma once
// Places the workspace's cached editor of one document in one pane into the window: the host
// is an empty container that takes the editor's widget as its only child and sizes it to
// itself. It never makes an editor of its own (the workspace does, once per document and
// pane) and never deletes one: when the host goes, a still-hosted editor is parked hidden in
// a window-less holder until the next host takes it.
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <memory>

class EditorDocument;
class PaneEditor;
class Workspace;

class EditorHost : public QWidget
{
    Q_OBJECT
public:
    EditorHost(Workspace &workspace, const QUuid &paneID, const std::shared_ptr<EditorDocument> &document,
               QWidget *parent = nullptr);
    ~EditorHost() override;

    QUuid documentID() const { return documentID_; }
    QUuid paneID() const { return paneID_; }
    // Brings the host up to date: does nothing when the editor is already here, installs it
    // again otherwise (another host took it meanwhile).
    void refresh();
    // The editor's widget while it is hosted here.
    QWidget *hostedWidget() const;

    // The hidden holder of editors that no host shows; it never becomes a window.
    static QWidget *parking();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PaneEditor *editor() const;
    void install();

    QPointer<Workspace> workspace_;
    QUuid paneID_;
    QUuid documentID_;
    std::weak_ptr<EditorDocument> document_;
    QPointer<QWidget> hosted_;
};
