#pragma once
// Opens the comparison windows: two texts under their titles, or one of the ready-made
// comparisons of the active document (its saved copy, its text at HEAD, the clipboard, another
// open document). Rows are computed on the comparison queue and the window opens when they
// arrive, so the caller returns at once. The controller holds each window until it closes,
// then drops and deletes it. Main thread only.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/TextEncoding.h"
#include "Text/TextSnapshot.h"

class CompareModel;
class EditorDocument;
class QFile;
struct GitServices;
class Preferences;
class RemoteFileSystem;
struct RemoteSite;
class Workspace;
struct WindowServices;

class CompareController : public QObject
{
    Q_OBJECT
public:
    CompareController(Workspace &workspace, Preferences &prefs, QObject *parent = nullptr);
    ~CompareController() override;

    // The program's one controller; made on first use over the shared workspace.
    static CompareController &shared();
    // Fills the comparison hooks of the window frame and the Git model.
    void install(WindowServices &window, GitServices &git);

    void compare(const QString &left, const QString &leftTitle, const QString &right, const QString &rightTitle);
    // The active document against its saved copy (the file, or the server's copy).
    void compareWithSaved();
    // The document (none: the active one) against its text at HEAD.
    void compareWithGitHead(EditorDocument *document = nullptr);
    // The clipboard against the selection or the whole active document.
    void compareWithClipboard();
    // That document against the active one.
    void compareActive(EditorDocument &other);

    // The open comparison windows, in the order they opened.
    std::vector<QWidget *> windows() const;

    // ---- What other parts fill in.
    // A file's bytes at HEAD written into `into`, open for writing; `done` gets whether git had
    // them and they were all written.
    std::function<void(const QString &path, std::shared_ptr<QFile> into, std::function<void(bool)> done)> headFile;
    // A connected client for a site (the connection manager's); called off the main thread,
    // may block, throws RemoteError when no connection can be made. Empty: no server copies.
    std::function<std::shared_ptr<RemoteFileSystem>(const RemoteSite &site)> remoteClient;
    // The site a remote document names; none when the site is gone.
    std::function<std::optional<RemoteSite>(const QUuid &siteID)> siteNamed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void compareWithClipboardText(const QString &clipboard);
    void open(const QString &left, const QString &leftTitle, const TextSnapshot &right, const QString &rightTitle);
    // The file at `readPath`, decoded with `encoding` a slice at a time on a worker, against
    // `text`: its lines are matched as they come, never whole beside it. `shownPath` names it
    // in a message; `keep` is let go once it is read.
    void compareWithFile(const QString &readPath, const QString &shownPath, const TextEncodingOption &encoding,
                         const TextSnapshot &text, const QString &leftTitle, const QString &rightTitle,
                         std::shared_ptr<void> keep = {});
    // Opens the window of `model` (which it takes) once its first rows are in.
    void open(CompareModel *model);

    Workspace &workspace_;
    Preferences &prefs_;
    std::vector<QPointer<QWidget>> windows_;
};
