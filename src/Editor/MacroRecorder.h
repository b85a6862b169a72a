#pragma once
// Keyboard macros: the recording the text views feed while the user types, replays on a text
// view, and the macros saved under a name in "macros.json" (support folder).
//
// A model: main thread only, published properties announced by the signals below. Replays
// run synchronously and form one undo step named "Macro"; nothing they do is recorded.
//
// The file is read once, when the recorder is made. Macros that cannot be decoded are never
// dropped: they are copied as they stood into "macros.unreadable-<UTC time>.json" beside it
// (a file that is no JSON array, cannot be read, or is no regular file within
// OwnFiles::maxConfigSize is renamed to that name) before the recorder writes "macros.json"
// again; when setting them aside fails, the file is left alone for the rest of the run.
// Problems with the file are reported through the reporter.
//
// The file is written on the files' queue (FileWrites), never where the list changed: the
// whole list each time, in the order of the changes; a failure is reported on the main thread
// once it is known, and the write is tried again on its own until it lands (WriteRetry), which
// is told too. A recorder made on a file, waitForWrites() and the recorder's end wait for the
// writes asked so far.
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "Editor/MacroStep.h"

class MacroTarget;

class MacroRecorder : public QObject
{
    Q_OBJECT
public:
    // A problem with the file, worded for the user (the workspace shows it as a toast and
    // logs it as an error).
    using Reporter = std::function<void(const QString &message)>;

    // The recorder of the program, over AppPaths::support()/macros.json, made on first use.
    static MacroRecorder &shared();

    // A recorder over `path`, read at once. Without a reporter of its own, problems go to the
    // program's (ProblemReports).
    explicit MacroRecorder(const QString &path, Reporter reporter = {}, QObject *parent = nullptr);
    ~MacroRecorder() override;

    static constexpr int maxPassesToEnd = 100000;

    // ---- Published properties.
    bool isRecording() const { return isRecording_; }
    void setIsRecording(bool recording);
    const QList<MacroStep> &current() const { return current_; }
    void setCurrent(const QList<MacroStep> &steps);
    // Every change is written to the file (on the files' queue); a failure is reported and the
    // list kept.
    const QList<SavedMacro> &saved() const { return saved_; }
    void setSaved(const QList<SavedMacro> &macros);

    // Waits until every change made so far is in the file, and tells the failures among them.
    // Main thread.
    void waitForWrites();

    bool replaying() const { return replaying_; }
    const QString &url() const { return path_; }

    // ---- Recording: the text views offer each step; kept only while recording and not
    // replaying. Consecutive insertions merge into one step.
    void record(const MacroStep &step);

    // ---- Replay. `steps` defaults to current(). Nothing to replay beeps. A step that the
    // view refuses (it beeps) ends the replay; what was done stays as the one undo step.
    // Unknown command names are skipped.
    void play(const std::optional<QList<MacroStep>> &steps, MacroTarget &target, int times = 1);
    // Repeats until the caret stops moving or reaches the end of the text, at most
    // maxPassesToEnd passes.
    void playToEnd(const std::optional<QList<MacroStep>> &steps, MacroTarget &target);

Q_SIGNALS:
    void isRecordingChanged();
    void currentChanged();
    void savedChanged();

private:
    struct Replay;
    struct Writes;
    void load();
    // Queues the write of saved() to the file; its failure is reported once known (unless told
    // not to), and a file that must not be written is reported at once.
    void persist(bool tellFailure = true);
    // Reports the failed writes not yet told.
    void tellFailures();
    void report(const QString &message);
    // A problem reported before has ended (the file written at last).
    void reportSettled(const QString &message);
    // Runs the steps once; false when the view refused an edit.
    bool runOnce(const QList<MacroStep> &steps, MacroTarget &target);

    QString path_;
    Reporter reporter_;
    bool isRecording_ = false;
    QList<MacroStep> current_;
    QList<SavedMacro> saved_;
    bool replaying_ = false;
    // Set when the stored file could not be read nor set aside: writing it would lose macros.
    std::optional<QString> writeBlocked_;
    std::shared_ptr<Writes> writes_; // shared with the queued writes
};
