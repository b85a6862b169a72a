#pragma once
// The web engine behind the preview, as the preview sees it. The engine lives in a module of its
// own, loaded when the preview first shows, so that editing never carries its libraries. This
// header is all the program and the module share: abstract classes on plain Qt types, with no
// code of the program's library behind them (the module links Qt alone, and a second copy of
// the program's singletons inside it would be a second state). Both sides are built together:
// the entry point's name carries the interface's version, so a module of another build is
// refused rather than called.
//
// Everything happens on the main thread.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QWidget;

// What a page asks the preview's server or another place for, as far as the preview's policy
// tells kinds apart.
enum class PreviewFetch { mainFrame, subFrame, script, stylesheet, font, image, xhr, webSocket, other };

// Where a script runs: among the page's own scripts, or in a world of the program's own that
// shares the page's document but none of its script objects, so the page cannot change what the
// script reads or answers.
enum class PreviewWorld { page, program };

// A dialog a page asked for; the engine answers it without showing anything.
enum class PreviewDialog { alert, confirm, prompt, leavingPage };

// How a renderer process ended: of itself (with an exit code), with an error code, by a crash
// (a fault, an abort), or killed by a signal from outside (the kernel's out-of-memory killer
// among them).
enum class PreviewRendererEnd { normal, abnormal, crashed, killed };

// The header field in which the engine's requests to the preview's own server carry its
// credential. The pages' addresses hold none: a page that hands its address out hands out
// nothing that opens another file.
inline constexpr char previewCredentialField[] = "X-Zudezar-Preview";

// The program's side, which outlives the engine. Events come only from the engine's newest view.
class PreviewEngineHost
{
public:
    // Whether a page of the preview may fetch `url` as `kind` (a navigation: as mainFrame).
    virtual bool admits(const QUrl &url, PreviewFetch kind) const = 0;
    // What a request for `url` carries in previewCredentialField: the server's credential for
    // its own addresses, nothing for any other.
    virtual QByteArray credentialFor(const QUrl &url) const = 0;
    // `text` (a console line or its source) as it may be logged: without the preview's
    // credential or its pages' addresses.
    virtual QString redacted(const QString &text) const = 0;
    // Whether a certificate the system does not trust (DER) is taken all the same: only the
    // tests' own servers' are.
    virtual bool trusts(const QByteArray &certificate) const = 0;
    virtual void loadStarted() = 0;
    // The view's top document at `url` was made: a load got past the page it leaves behind,
    // whose scripts can no longer hold it. Only the engine's own script in the program's world
    // says so, never the page.
    virtual void documentCreated(const QUrl &url) = 0;
    // The view's top document at `url` was parsed and its own scripts ran (what it still
    // loads, images, may take any time).
    virtual void documentReady(const QUrl &url) = 0;
    virtual void loadFinished(const QUrl &url, bool ok) = 0;
    // A load of the view's top document failed (not one cut short by another): the engine
    // shows no page of its own for it.
    virtual void loadFailed(const QUrl &url) = 0;
    // The view's renderer process ended, as `how` tells, with `exitCode` (the signal's number
    // when it was killed or crashed).
    virtual void rendererEnded(PreviewRendererEnd how, int exitCode) = 0;
    virtual void dialogAsked(PreviewDialog dialog) = 0;
    // The view is going (its parent deleted it): calls still waiting are answered after this,
    // with nothing, and must count no more.
    virtual void viewGone() = 0;

protected:
    ~PreviewEngineHost() = default;
};

class PreviewEngine
{
public:
    virtual ~PreviewEngine() = default;
    // A new view for the preview column; a view made before tells nothing more. The engine
    // deletes its newest view when it goes (pages go before their profile).
    virtual QWidget *makeView(QWidget *parent) = 0;
    // These act on the newest view while it lives, else do nothing (url: empty, pid: 0).
    virtual void load(const QUrl &url) = 0;
    virtual QUrl url() const = 0;
    // The renderer process of the view's page; 0 while it has none.
    virtual qint64 rendererPid() const = 0;
    // Runs `script` in the page, in `world`; `answer` (when given) gets its value.
    virtual void runScript(const QString &script, std::function<void(const QVariant &)> answer,
                           PreviewWorld world = PreviewWorld::page) = 0;
    // Shows `html`, a page of the program's own, in place of a page that could not load.
    virtual void showMessage(const QString &html) = 0;
};

// The module's one entry point (extern "C", so found by this name): the engine for `host`.
using PreviewEngineEntry = PreviewEngine *(*)(PreviewEngineHost *host);
inline constexpr const char *previewEngineEntryName = "zudezarPreviewEngine6";
