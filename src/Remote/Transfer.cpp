#include "Remote/Transfer.h"

Transfer::Transfer(QString name, bool upload, QString siteName, quint64 total)
    : name(std::move(name)), upload(upload), siteName(std::move(siteName)), total_(total)
{
}

double Transfer::fraction() const
{
    if (total_ == 0)
        return 0;
    return std::min(1.0, double(bytes_) / double(total_));
}

void Transfer::setBytes(quint64 bytes)
{
    if (bytes_ == bytes)
        return;
    bytes_ = bytes;
    Q_EMIT changed();
}

void Transfer::setTotal(quint64 total)
{
    if (total_ == total)
        return;
    total_ = total;
    Q_EMIT changed();
}

void Transfer::setDetail(const QString &detail)
{
    if (detail_ == detail)
        return;
    detail_ = detail;
    Q_EMIT changed();
}

void Transfer::setSummary(const QString &summary)
{
    if (summary_ == summary)
        return;
    summary_ = summary;
    Q_EMIT changed();
}

void Transfer::cancel()
{
    stop_.request_stop();
    finish(State::cancelled);
}

void Transfer::finish(State state, const QString &failure)
{
    if (state_ != State::running || state == State::running)
        return;
    state_ = state;
    failure_ = state == State::failed ? failure : QString();
    Q_EMIT changed();
}
