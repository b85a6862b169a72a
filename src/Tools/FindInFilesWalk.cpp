// The folder search's worker: walks the roots, reads and searches each file, and hands the
// results to the main thread in batches.
#include "Tools/FindInFiles.h"

#include "App/Preferences.h"
#include "Editor/TextEncoding.h"
#include "Platform/FileWalk.h"
#include "Platform/MainQueue.h"
#include "Platform/WorkerPool.h"
#include "Tools/ByteSearch.h"
#include "Tools/FindInFilesSupport.h"
#include "Workspace/Workspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <sys/stat.h>
#include <unordered_map>

// Everything a walk reads, copied on the main thread before it starts.
struct FindInFiles::Walk {
    quint64 run = 0;
    QPointer<FindInFiles> model;
    QStringList roots;
    QString pattern;
    bool caseSensitive = false;
    // The query's bytes when a file of plain ASCII can be tested without decoding: a literal
    // query of ASCII without NUL or line breaks.
    std::optional<QByteArray> literal;
    QStringList include;
    QStringList exclude;
    bool hidden = false;
    std::unordered_map<std::string, TextSnapshot> openTexts;
    TextCodec::Settings codec;
    std::shared_ptr<std::atomic<bool>> cancelled;

    void operator()();
};

namespace {

WorkerPool &searchPool()
{
    static WorkerPool pool(QStringLiteral("zudezar.search"));
    return pool;
}

std::vector<FindInFilesSupport::NamePattern> compiled(const QStringList &globs)
{
    std::vector<FindInFilesSupport::NamePattern> out;
    for (const QString &glob : globs)
        if (auto regex = FindInFiles::globToRegex(glob))
            out.emplace_back(glob, std::move(*regex));
    return out;
}

bool anyMatches(std::vector<FindInFilesSupport::NamePattern> &patterns, std::string_view name)
{
    for (auto &pattern : patterns)
        if (pattern.matches(name))
            return true;
    return false;
}

}

void FindInFiles::startWalk(const QStringList &roots, const Regex &regex)
{
    Walk walk;
    walk.run = currentRun_;
    walk.model = this;
    walk.roots = roots;
    walk.pattern = regex.pattern();
    walk.caseSensitive = regex.caseSensitive();
    const SearchQuery &query = *resultsQuery_;
    if (!query.useRegex && !query.query.contains(u'\n') && !query.query.contains(u'\r')) {
        const QByteArray latin = query.query.toLatin1();
        if (QString::fromLatin1(latin) == query.query && std::all_of(latin.begin(), latin.end(), [](char c) { return c > 0; }))
            walk.literal = latin;
    }
    walk.include = listPieces(include_);
    walk.exclude = listPieces(exclude_);
    walk.hidden = preferences_.showHiddenFiles();
    for (const auto &document : workspace_.documents())
        if (const auto path = document->fileURL())
            walk.openTexts.try_emplace(QFile::encodeName(*path).toStdString(), document->storage().snapshot());
    walk.codec = TextCodec::Settings::from(preferences_);
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    walk.cancelled = cancelled_;
    searchPool().async(std::move(walk));
}

void FindInFiles::Walk::operator()()
{
    const auto regex = Regex::compile(pattern, caseSensitive);
    if (!regex)
        return;
    RegexMatcher matcher(*regex);
    auto includes = compiled(include);
    auto excludes = compiled(exclude);

    QElapsedTimer sinceDelivery;
    sinceDelivery.start();
    QList<FileMatches> batch;
    qint64 examined = 0, skipped = 0;
    std::vector<char> buffer;
    const auto deliver = [&] {
        MainQueue::async([model = model, run = run, batch = std::move(batch)]() mutable {
            if (model)
                model->deliver(run, std::move(batch));
        });
        batch = {};
        sinceDelivery.restart();
    };

    FileWalk::Options options;
    options.hidden = hidden;
    options.cancelled = cancelled.get();
    options.skipFolder = [&](std::string_view name) { return anyMatches(excludes, name); };

    for (const QString &root : roots) {
        std::string top = QFile::encodeName(root).toStdString();
        while (top.size() > 1 && top.back() == '/')
            top.pop_back();
        const size_t prefix = top == "/" ? 1 : top.size() + 1;
        const QString shownRoot = QFileInfo(root).fileName();
        const bool whole = FileWalk::walk(top, options, [&](const FileWalk::Entry &entry) {
            if (anyMatches(excludes, entry.name))
                return true;
            if (!includes.empty() && !anyMatches(includes, entry.name))
                return true;

            QString decoded;
            QStringView text;
            TextSnapshot open;
            if (const auto it = openTexts.find(entry.path); it != openTexts.end()) {
                // An open document is searched in its text as edited, whatever its file holds.
                struct stat st;
                const int found = entry.folder >= 0 ? ::fstatat(entry.folder, std::string(entry.name).c_str(), &st, 0)
                                                    : ::stat(entry.path.c_str(), &st);
                if (found == 0 && st.st_size > maxFileSize)
                    return true;
                open = it->second;
                text = FindInFilesSupport::flatten(open, decoded);
            } else {
                QByteArrayView bytes;
                if (FileWalk::read(entry, maxFileSize, buffer, &bytes) != FileWalk::ReadStatus::ok
                    || TextCodec::looksBinary(bytes))
                    return true;
                if (literal && ByteSearch::isPlainAscii(bytes) && !ByteSearch::contains(bytes, *literal, caseSensitive)) {
                    // Plain ASCII without the literal: the decoded search would find nothing.
                    ++examined;
                    if (!batch.isEmpty() && sinceDelivery.elapsed() > deliveryIntervalMs)
                        deliver();
                    return true;
                }
                decoded = TextCodec::decode(bytes, std::nullopt, codec).text;
                text = decoded;
            }
            bool timedOut = false;
            QList<LineMatch> matches = search(text, matcher, maxMatchesPerFile, &timedOut);
            if (timedOut) {
                ++skipped;
                return true;
            }
            ++examined;
            if (!matches.isEmpty()) {
                const QString relative = QFile::decodeName(QByteArray::fromStdString(entry.path.substr(prefix)));
                batch.push_back({FindInFilesSupport::freshID(), QFile::decodeName(QByteArray::fromStdString(entry.path)),
                                 std::nullopt, shownRoot + QLatin1Char('/') + relative, std::move(matches)});
            }
            if (!batch.isEmpty() && sinceDelivery.elapsed() > deliveryIntervalMs)
                deliver();
            return true;
        });
        if (!whole)
            return; // cancelled: nothing more is delivered
    }
    MainQueue::async([model = model, run = run, batch = std::move(batch), examined, skipped]() mutable {
        if (model)
            model->finishWalk(run, std::move(batch), examined, skipped);
    });
}
