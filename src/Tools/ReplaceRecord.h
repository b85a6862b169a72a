#pragma once
// The record of a "Reemplazar en archivos" run that writes files on disk, kept in the data
// folder while it writes: the temporaries it makes, by their exact names, and the files it has
// replaced. A run that ends removes its record; one cut short (killed, the machine off) leaves
// it, and the next start reads it to tell the user which files had changed and to remove the
// temporaries still there: those names only, never a name that merely looks like one.
//
// A record is a file "replacing-<random>.log" of lines "t <path>" (a temporary made) and
// "w <path>" (a file replaced), each path's bytes in base64; a line cut short by the end of
// the run is ignored. One run writes its record from one thread.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class ReplaceRecord
{
public:
    // A new record in `folder` (made when missing). When it cannot be written the run goes on
    // unrecorded, as it did before records.
    explicit ReplaceRecord(const QString &folder);
    ~ReplaceRecord(); // the run ended: its record goes
    ReplaceRecord(const ReplaceRecord &) = delete;
    ReplaceRecord &operator=(const ReplaceRecord &) = delete;

    void temporaryMade(const QByteArray &path);
    void replaced(const QString &path);
    // The record's file; empty when none could be made.
    const QString &path() const { return path_; }

    struct Interrupted {
        QStringList replaced; // the files the run had replaced, in order
        int temporariesRemoved = 0;
    };
    // The runs cut short whose records are in `folder`, oldest first: the temporaries they
    // left are removed (each a regular file of this user at the recorded name), then the
    // records. Call at start, while no run of this program writes.
    static std::vector<Interrupted> recover(const QString &folder);

private:
    void append(char kind, const QByteArray &path);

    QString path_;
    int fd_ = -1;
};
