#pragma once
// A RemoteFileSystem held in memory, for tests of the code above the interface: folders, files
// and symbolic links under absolute paths, several clients over one tree (one of them may refuse
// every change), thread-safe, and counting the calls it gets.
#include <QMutex>

#include <map>
#include <memory>

#include "Remote/RemoteFileSystem.h"

namespace TestSupport {

class MemoryFileSystem : public RemoteFileSystem
{
public:
    struct Node {
        enum Kind { folder, file, link } kind = file;
        QByteArray data;        // a file's bytes
        QString target;         // a link's absolute target
        quint32 permissions = 0644;
        QDateTime modified;
    };
    struct Tree {
        QMutex lock;
        std::map<QString, Node> nodes; // by normalised absolute path; "/" always exists
        int requests = 0;              // every call that would reach a server
    };

    // A client over a new tree holding only "/".
    MemoryFileSystem();
    // Another client over the same tree.
    MemoryFileSystem(std::shared_ptr<Tree> tree, bool readOnly);

    std::shared_ptr<Tree> tree() const { return tree_; }
    int requests() const;
    // Direct changes of the tree, for setting up tests.
    void addFolder(const QString &path);
    void addFile(const QString &path, const QByteArray &data, quint32 permissions = 0644);
    void addLink(const QString &path, const QString &target);

    bool isConnected() const override;
    void connect(std::stop_token stop = {}) override;
    QString home() override;
    std::vector<RemoteFileInfo> list(const QString &path, std::stop_token stop = {}) override;
    QByteArray read(const QString &path, const RemoteProgress &progress = {}, std::stop_token stop = {}) override;
    void write(const QByteArray &data, const QString &path, const RemoteProgress &progress = {},
               std::stop_token stop = {}) override;
    std::optional<RemoteFileInfo> stat(const QString &path) override;
    void mkdir(const QString &path) override;
    void rename(const QString &from, const QString &to) override;
    void remove(const QString &path, bool isDirectory) override;
    void chmod(const QString &path, quint32 mode) override;
    void close() override;

private:
    void count();
    void refuseIfReadOnly(const QString &path) const;
    const Node *resolved(const QString &path, int depth = 0) const; // lock held
    RemoteFileInfo info(const QString &path, const Node &node, bool follow) const;

    std::shared_ptr<Tree> tree_;
    bool readOnly_ = false;
    std::atomic<bool> connected_ = false;
};

}
