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
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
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
    // Every change is written to the file; a failure is reported and the list kept.
    const QList<SavedMacro> &saved() const { return saved_; }
    void setSaved(const QList<SavedMacro> &macros);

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
    void load();
    // Writes saved() to the file; the reason when that failed.
    std::optional<QString> writeFile();
    // writeFile(), reporting a failure.
    bool persist();
    void report(const QString &message);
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
};
