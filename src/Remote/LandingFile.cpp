#include "Remote/LandingFile.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

#include "Editor/ReadSizes.h"

// A piece holds at least a byte (the open's does too): a read of none before the end would end
// the decoding there.
LandingFile::LandingFile(int fd, qint64 expected, qint64 piece)
    : fd_(fd), expected_(expected), piece_(piece > 0 ? piece : ReadSizes::current().filePiece)
{
}

void LandingFile::landed(qint64 size)
{
    {
        std::lock_guard lock(m_);
        landed_ = size;
    }
    changed_.notify_one();
}

void LandingFile::finished()
{
    {
        std::lock_guard lock(m_);
        finished_ = true;
    }
    changed_.notify_one();
}

void LandingFile::abandon()
{
    {
        std::lock_guard lock(m_);
        abandoned_ = true;
    }
    changed_.notify_one();
}

bool LandingFile::whole() const
{
    std::lock_guard lock(m_);
    return finished_ && !abandoned_ && !readFailed_;
}

qint64 LandingFile::expectedSize() const
{
    std::lock_guard lock(m_);
    return std::max(expected_, landed_);
}

QByteArrayView LandingFile::from(qint64 offset)
{
    // Asking again for the offset just read reads nothing (decoding looks at the first piece
    // before converting it).
    if (offset == offset_)
        return QByteArrayView(buffer_.constData(), length_);
    qint64 available = 0;
    {
        std::unique_lock lock(m_);
        changed_.wait(lock, [&] { return abandoned_ || finished_ || landed_ - offset >= piece_; });
        if (abandoned_ || readFailed_)
            return {};
        available = std::clamp<qint64>(landed_ - offset, 0, piece_);
    }
    if (buffer_.size() < available)
        buffer_.resize(qsizetype(available));
    qint64 done = 0;
    while (done < available) {
        const ssize_t got = ::pread(fd_, buffer_.data() + done, size_t(available - done), off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            std::lock_guard lock(m_);
            readFailed_ = true;
            offset_ = -1;
            return {};
        }
        done += got;
    }
    offset_ = offset;
    length_ = qsizetype(available);
    return QByteArrayView(buffer_.constData(), length_);
}
