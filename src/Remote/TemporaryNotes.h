#pragma once
// The hidden temporary files a client makes beside the files it replaces, noted in a small file
// of the program's own before each is made and dropped once it is renamed or removed for sure.
// A save cut short (a lost connection, a killed program) leaves its note, and the next
// connection to the site removes exactly those names. Names still being written are never
// handed out. Thread-safe; the file is rewritten whole at each change (a few names at most),
// through SafeFile::writeAtomically, and a write the disk refused is tried again on its own
// (WriteRetry) while the notes live.
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class TemporaryNotes : public std::enable_shared_from_this<TemporaryNotes>
{
public:
    // Notes kept in `file` (its folder is made private when missing).
    explicit TemporaryNotes(QString file);
    ~TemporaryNotes();
    TemporaryNotes(const TemporaryNotes &) = delete;
    TemporaryNotes &operator=(const TemporaryNotes &) = delete;

    // Noted before the temporary file is made; in flight until settled.
    void add(const QString &path);
    // The upload that made it ended: `gone` when the file was renamed or removed, so the note
    // goes; otherwise it stays for the next connection.
    void settle(const QString &path, bool gone);
    // The names noted and not in flight, forgotten here: the caller removes them.
    QStringList take();

private:
    void load();
    void save();

    QMutex lock_;
    QString file_;
    bool loaded_ = false;
    QStringList noted_;
    QSet<QString> inFlight_;
};
