#pragma once
// Files handed over to be opened, however they come (the command line, a later launch, a drop on
// the window or on an editor, «Abrir…»), open through one queue: a few at once; more a slice at
// a time from the event loop, so the window answers meanwhile; and over manyFiles only once the
// user agrees («¿Abrir N archivos?»). Lists open in the order they were handed over, each after
// the ones before it. The files of one folder share a listing of it over several slices.
//
// Main thread only.
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace SafeFile {
class ListingScope;
}

class FileHandOver : public QObject
{
    Q_OBJECT
public:
    static constexpr int manyFiles = 40;
    // Files opened at once, and a slice's time on the main thread.
    static constexpr qsizetype sliceFiles = 16;
    static constexpr qint64 sliceMs = 12;

    explicit FileHandOver(QObject *parent = nullptr);
    ~FileHandOver() override;

    // Opens each of `paths` through `open`, asking first when they are many; false when the
    // user declined.
    bool open(const QStringList &paths, std::function<void(const QString &path)> open);
    // The paths still waiting, first first.
    QStringList waiting() const;
    // Drops what waits (the program is ending).
    void dropWaiting();
    // `name` with its middle left out when it is long, for a message.
    static QString elided(const QString &name);

private:
    struct Entry {
        QString path;
        std::shared_ptr<std::function<void(const QString &)>> open;
    };
    void scheduleSlice();
    void openSlice();

    std::deque<Entry> queue_;
    bool sliceScheduled_ = false;
    bool slicing_ = false; // a slice runs (a question it leads to runs the event loop)
    // While the queue drains, the files of a folder share one listing of it, made again every
    // listingSlices slices (what it keeps stays bounded).
    std::unique_ptr<SafeFile::ListingScope> listing_;
    int slicesListed_ = 0;
};
