#pragma once
// One upload or download of the transfer queue: what moves, how far it got and how it ended.
// Shared by the manager's list, the job that moves the item and the row that shows it; its
// fields change on the main thread only, each change announced by changed().
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <stop_token>

class Transfer : public QObject
{
    Q_OBJECT
public:
    enum class State { running, done, cancelled, failed };

    Transfer(QString name, bool upload, QString siteName, quint64 total = 0);

    const QUuid id = QUuid::createUuid();
    // The last component of the local or remote item.
    const QString name;
    const bool upload;
    const QString siteName;
    const QDateTime started = QDateTime::currentDateTime();

    quint64 bytes() const { return bytes_; }
    quint64 total() const { return total_; }
    State state() const { return state_; }
    // The failure's message when failed.
    const QString &failure() const { return failure_; }
    // While a folder moves, the relative path of the file in transit; after success, the
    // destination folder.
    const QString &detail() const { return detail_; }
    // What the transfer did to files that stood where its files went (replaced, kept apart,
    // left as they were), in a sentence; empty when nothing stood there.
    const QString &summary() const { return summary_; }
    // bytes ÷ total, at most 1; 0 without a total.
    double fraction() const;

    void setBytes(quint64 bytes);
    void setTotal(quint64 total);
    void setDetail(const QString &detail);
    void setSummary(const QString &summary);
    // Ends a running transfer; later calls change nothing.
    void finish(State state, const QString &failure = {});

    // Asks the job to stop, and ends the transfer as cancelled at once: a job that waits on a
    // server that no longer answers keeps nobody waiting.
    void cancel();
    std::stop_token stopToken() const { return stop_.get_token(); }

Q_SIGNALS:
    void changed();

private:
    quint64 bytes_ = 0;
    quint64 total_ = 0;
    State state_ = State::running;
    QString failure_;
    QString detail_;
    QString summary_;
    std::stop_source stop_;
};
