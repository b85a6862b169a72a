/*
 * Turns what is typed in the palette into a ranked list of rows. items() picks the mode from the
 * prefix characters and folds the trimmed text once, then one builder per kind of row scores its
 * candidates, keeps the best up to a fixed limit and attaches an action to each. Files and symbols
 * are folded ahead of time by the constructors of PaletteFiles and PaletteSymbols, which pack the
 * folded text into shared pools addressed by offset, so a query only compares. Commands and open
 * documents are few and are folded again for each query. Ties fall back to the order of the
 * source, which keeps the list steady between queries.
 */
#include "Tools/PaletteItems.h"

#include <QSet>

#include <algorithm>
#include <limits>

#include "Platform/FileOperations.h"
#include "Text/ScanInParts.h"
#include "Platform/Localization.h"
#include "Workspace/FileExplorer.h"

namespace {

// Index of the first folder whose path followed by "/" starts `path`; -1 when none does.
int folderOf(const QString &path, const QStringList &folders)
{
    // The first match wins, not the deepest: with folders "/p" and "/p/sub", the file "/p/sub/x"
    // belongs to "/p".
    for (int i = 0; i < folders.size(); ++i) {
        const QString &folder = folders[i];
        // The size test comes first so that at() stays in range. The slash test keeps "/a/bc/x"
        // out of the folder "/a/b". A path equal to the folder itself does not match either.
        if (path.size() > folder.size() && path.startsWith(folder) && path.at(folder.size()) == QLatin1Char('/'))
            return i;
    }
    return -1;
}

QString relativePath(const QString &path, const QStringList &folders, int folder)
{
    // The extra 1 skips the slash: "/home/p/src/a.c" in "/home/p" (7 units) is cut at 8 and gives
    // "src/a.c". `folder` must be an index into the very list folderOf searched.
    return folder < 0 ? FileOperations::lastComponent(path) : path.mid(folders[folder].size() + 1);
}

// Spaces and tabs at both ends.
QString trimmed(const QString &text)
{
    qsizetype from = 0, to = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// Pairs ordered by key, highest first, equal keys in the order they were added.
template <class T>
void orderByKey(std::vector<std::pair<qint64, T>> &pairs)
{
    // Stability is what keeps equal keys in the order they were added; a plain sort would let
    // commands of equal score change places.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
}

std::vector<PaletteItem> commandRows(const Fuzzy::Prepared &query, const PaletteSource &source)
{
    // Holds pointers into the source's command list, which stays untouched during the call; the
    // rows below copy what they need.
    std::vector<std::pair<qint64, const AppCommand *>> scored;
    if (source.commands) {
        for (const AppCommand &c : *source.commands) {
            if (!c.isEnabled())
                continue;
            // The category takes part in the match, so a query can name both. The bare title is
            // tried only when this longer text does not match, not to look for a better score.
            auto s = Fuzzy::score(query, Fuzzy::prepare(c.category + QStringLiteral(": ") + c.title));
            if (!s)
                s = Fuzzy::score(query, Fuzzy::prepare(c.title));
            if (s)
                scored.emplace_back(*s, &c);
        }
    }
    orderByKey(scored);
    std::vector<PaletteItem> rows;
    // The limit applies after ordering, so the commands cut off are those with the lowest scores.
    for (size_t i = 0; i < scored.size() && i < size_t(PaletteItems::maxCommands); ++i) {
        const AppCommand &c = *scored[i].second;
        rows.push_back({c.id, c.title, c.category, QStringLiteral("command"), c.shortcutLabel(), c.run});
    }
    return rows;
}

// For each project folder, the query without that folder's name and "/" in front, when it has
// them (the form find in files shows a path in: "sitio/index.html").
std::vector<std::optional<Fuzzy::Prepared>> withinFolders(const QString &text, const QStringList &folders)
{
    std::vector<std::optional<Fuzzy::Prepared>> out(size_t(folders.size()));
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString prefix = FileOperations::lastComponent(folders[i]) + QLatin1Char('/');
        // A prefix of one unit is a bare "/", from a folder without a last component, and is
        // ignored. Something must also follow the slash: "sitio/" alone leaves the entry empty,
        // and only the whole query is scored.
        if (prefix.size() > 1 && text.size() > prefix.size() && text.startsWith(prefix, Qt::CaseInsensitive))
            out[size_t(i)] = Fuzzy::prepare(text.mid(prefix.size()));
    }
    return out;
}

// Scores documents and files into one list of small (key, order) pairs, picks the best, and only
// then builds rows. `query` and `text` are the same query, folded and as typed; the typed form is
// needed to strip a folder name from it.
std::vector<PaletteItem> fileRows(const Fuzzy::Prepared &query, const QString &text, const PaletteFiles &files,
                                  const PaletteSource &source)
{
    // (key, order of adding, index): documents first, then files; a row is built only for
    // the pairs that make the cut.
    struct Scored {
        qint64 key;
        size_t order;
    };
    std::vector<Scored> scored;
    const size_t documentCount = source.documents.size();
    // The relative paths were folded against the folders of the load; when the project has
    // other folders now, a file's relative path is folded again here.
    const bool sameFolders = files.folders() == source.projectFolders;
    const QStringList &folders = sameFolders ? files.folders() : source.projectFolders;
    const std::vector<std::optional<Fuzzy::Prepared>> within = withinFolders(text, folders);
    QSet<QString> open;
    for (size_t i = 0; i < documentCount; ++i) {
        const PaletteSource::Document &d = source.documents[i];
        auto s = Fuzzy::score(query, Fuzzy::prepare(d.title));
        // Raises `s` when the path matches better than what was tried before; a weaker match never
        // lowers it.
        const auto alsoAs = [&](const QString &path) {
            const auto p = Fuzzy::score(query, Fuzzy::prepare(path));
            if (p && (!s || *p > *s))
                s = p;
        };
        // A project file's row stands for that file too, so it matches as the file's path in
        // the project; any other row as the path it shows (a remote file's
        // "site:/www/index.html", a file outside the project).
        const int folder = d.localPath ? folderOf(*d.localPath, source.projectFolders) : -1;
        // Recorded whether or not the document matches, so that the loop over the files leaves it
        // out and an open file never gets two rows.
        if (d.localPath)
            open.insert(*d.localPath);
        if (folder >= 0) {
            alsoAs(relativePath(*d.localPath, source.projectFolders, folder));
            if (within[size_t(folder)]) {
                // Here the query has lost the folder's name, so "sitio/index.html" is compared as
                // "index.html" with the path inside that folder. The better of the two readings
                // counts.
                const auto p = Fuzzy::score(*within[size_t(folder)], Fuzzy::prepare(relativePath(*d.localPath, folders, folder)));
                if (p && (!s || *p > *s))
                    s = p;
            }
        }
        else if (!d.pathDescription.isEmpty() && d.pathDescription != d.title)
            alsoAs(d.pathDescription);
        // Open documents gain 400 where a file gains at most 200: a document scoring 50 (key 450)
        // comes before a file scoring 240 whose name matches (key 440).
        if (s)
            scored.push_back({*s + 400, i});
    }

    // The index stored in the file is valid only for the folders of the load; with other folders
    // it has to be searched again.
    const auto folderOfFile = [&](const PaletteFiles::File &f) {
        return sameFolders ? f.folder : folderOf(f.path, folders);
    };
    // Declared outside the loop because `relative` may view its clusters for the rest of a pass;
    // each file folded again replaces its content.
    Fuzzy::Prepared other;
    const std::vector<PaletteFiles::File> &all = files.files();
    for (size_t i = 0; i < all.size(); ++i) {
        const PaletteFiles::File &f = all[i];
        if (!open.isEmpty() && open.contains(f.path))
            continue;
        std::span<const Fuzzy::Cluster> relative = files.relative(f);
        if (!sameFolders) {
            other = Fuzzy::prepare(relativePath(f.path, folders, folderOfFile(f)));
            relative = other.clusters;
        }
        // Remembers which form of the query gave the score, so that the name is tested below with
        // the same form. For "sitio/index" that is "index"; the whole query, with its slash, would
        // not be found in a bare file name.
        const Fuzzy::Prepared *asked = &query;
        auto s = Fuzzy::score(query, relative);
        if (const int folder = folderOfFile(f); folder >= 0 && within[size_t(folder)]) {
            const auto t = Fuzzy::score(*within[size_t(folder)], relative);
            if (t && (!s || *t > *s)) {
                s = t;
                asked = &*within[size_t(folder)];
            }
        }
        if (!s)
            continue;
        // A match within the file name alone is worth 200 more than one that needs the
        // directories. With an empty query everything scores 0, so documents get 400 and files
        // 200, each group in its own order. Orders from documentCount up denote files.
        scored.push_back({*s + (Fuzzy::score(*asked, files.name(f)) ? 200 : 0), documentCount + i});
    }

    // Highest key first, equal keys in the order they were added: a stable order, so the
    // first rows can be picked without sorting the rest.
    const size_t kept = std::min(scored.size(), size_t(PaletteItems::maxFiles));
    // Comparing `order` on equal keys makes this a total order, which partial_sort needs here
    // because it is not stable by itself.
    std::partial_sort(scored.begin(), scored.begin() + std::ptrdiff_t(kept), scored.end(),
                      [](const Scored &a, const Scored &b) { return a.key != b.key ? a.key > b.key : a.order < b.order; });
    std::vector<PaletteItem> rows;
    rows.reserve(kept);
    for (size_t k = 0; k < kept; ++k) {
        const size_t order = scored[k].order;
        if (order < documentCount) {
            const PaletteSource::Document &d = source.documents[order];
            PaletteItem row{PaletteItems::documentRowID(d.id), d.title,
                            L("Abierto") + QStringLiteral(" · ") + d.pathDescription, QStringLiteral("doc.fill"), {}, {}};
            // The action captures copies of the callback and the identifier, so the row can run
            // after the source it was built from is gone. An unset callback makes it do nothing.
            row.run = [activate = source.activate, id = d.id] {
                if (activate)
                    activate(id);
            };
            rows.push_back(std::move(row));
            continue;
        }
        const PaletteFiles::File &f = all[order - documentCount];
        const QString fileName = FileOperations::lastComponent(f.path);
        PaletteItem row{f.path, fileName, relativePath(f.path, folders, folderOfFile(f)),
                        source.fileIcon ? source.fileIcon(fileName) : QString(), {}, {}};
        row.run = [openFile = source.open, path = f.path] {
            if (openFile)
                openFile(path);
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<PaletteItem> symbolRows(const Fuzzy::Prepared &query, bool byScore, const PaletteSource &source)
{
    if (!source.symbols)
        return {};
    const PaletteSymbols &symbols = *source.symbols;
    const DocSymbols &all = symbols.symbols();
    struct Scored {
        qint64 key;
        size_t index;
        DocSymbol symbol;
    };
    // Highest key first (without a query: the first location), equal keys in list order. Only
    // the kept rows are held, in a heap whose top is the worst of them: a list of millions
    // costs no table of its matches and no sort. A long list is cut into parts walked at the
    // same time, each keeping its own best rows; the best of those are the best of all, the
    // order being total.
    const auto better = [](const Scored &a, const Scored &b) { return a.key != b.key ? a.key > b.key : a.index < b.index; };
    // The bound holds for each part and again for the merged result. With three full parts, 900
    // candidates are merged and 300 stay.
    const size_t limit = size_t(PaletteItems::maxSymbols);
    // Returns the best rows of [from, to) as a heap, not sorted. The caller has to order them, by
    // sorting the heap when there is one part or by merging when there are several.
    const auto bestOf = [&](size_t from, size_t to) {
        std::vector<Scored> scored;
        scored.reserve(std::min(to - from, limit));
        symbols.forEachMatch(query, from, to, [&](size_t index, const DocSymbol &symbol, qint64 s) {
            // Negated so that the earliest location has the highest key: location 10 gives -10,
            // which beats -200. One comparison then serves both orders.
            const qint64 key = byScore ? s : -symbol.location;
            if (scored.size() < limit) {
                scored.push_back({key, index, symbol});
                std::push_heap(scored.begin(), scored.end(), better);
            } else if (key > scored.front().key || (key == scored.front().key && index < scored.front().index)) {
                // Moves the worst kept row to the back, where the new one overwrites it; push_heap
                // then restores the heap. Pushing without the pop would break the heap's order.
                std::pop_heap(scored.begin(), scored.end(), better);
                scored.back() = {key, index, symbol};
                std::push_heap(scored.begin(), scored.end(), better);
            }
        });
        return scored;
    };
    // Without a query, the first rows of a list by location are the first rows.
    const size_t walked = byScore || !all.ordered() ? all.size() : std::min(all.size(), limit);
    std::vector<std::vector<Scored>> best(size_t(scanParts(qint64(walked), DocSymbols::walkPart)));
    scanInParts(qint64(walked), DocSymbols::walkPart, [&](qint64 k, TextRange part) {
        // Each part writes only its own slot of a vector sized beforehand, so parts running at the
        // same time need no lock.
        best[size_t(k)] = bestOf(size_t(part.location), size_t(part.end()));
    });
    std::vector<Scored> scored = std::move(best.front());
    for (size_t k = 1; k < best.size(); ++k)
        scored.insert(scored.end(), best[k].begin(), best[k].end());
    if (best.size() > 1) {
        const size_t kept = std::min(scored.size(), limit);
        // The joined parts are no longer one heap, so the first rows are picked afresh. The index
        // in `better` is that of the whole list, which makes ties come out the same however the
        // list was cut.
        std::partial_sort(scored.begin(), scored.begin() + std::ptrdiff_t(kept), scored.end(), better);
        scored.resize(kept);
    } else {
        // A single part is still a valid heap under `better`, and sort_heap leaves it best first.
        std::sort_heap(scored.begin(), scored.end(), better);
    }
    const size_t kept = scored.size();
    std::vector<PaletteItem> rows;
    rows.reserve(kept);
    for (size_t k = 0; k < kept; ++k) {
        const DocSymbol &symbol = scored[k].symbol;
        const QString name = all.name(symbol);
        PaletteItem row{QStringLiteral("sym-") + QString::number(symbol.location), name,
                        L("línea %1").arg(symbol.line + 1), SymbolKinds::imageName(symbol.kind), {}, {}};
        row.run = [reveal = source.reveal, location = symbol.location, length = qint64(name.size())] {
            if (reveal)
                reveal(location, length);
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

PaletteItem lineRow(qint64 n, const PaletteSource &source)
{
    // The label shows the number as typed while the action uses the clamped index: for 0 the row
    // reads 0 and goes to the first line.
    PaletteItem row{QStringLiteral("line"), L("Ir a la línea %1").arg(n), {}, QStringLiteral("arrow.right.to.line"), {}, {}};
    row.run = [goToLine = source.goToLine, line = PaletteItems::lineIndex(n)] {
        if (goToLine)
            goToLine(line);
    };
    return row;
}

}

PaletteFiles::PaletteFiles(const QStringList &folders, const QStringList &paths) : folders_(folders)
{
    // Keeps the first occurrence of each path, so the files stay in the order of the listing.
    QSet<QString> seen;
    seen.reserve(paths.size());
    files_.reserve(size_t(paths.size()));
    // 32 clusters a path is only a first reservation. The pool may grow past it, which is why
    // files hold offsets into it and not pointers.
    pool_.reserve(size_t(paths.size()) * 32);
    for (const QString &path : paths) {
        if (seen.contains(path))
            continue;
        seen.insert(path);
        File f;
        f.path = path;
        f.folder = folderOf(path, folders);
        const QString relative = relativePath(path, folders, f.folder);
        f.start = pool_.size();
        f.length = Fuzzy::prepareInto(relative, pool_);
        // The name folds to the end of the relative path unless a character joins across the
        // slash; then it is folded on its own.
        const QString name = FileOperations::lastComponent(path);
        const size_t nameStart = pool_.size();
        const size_t nameLength = Fuzzy::prepareInto(name, pool_);
        // The folded name is appended first and then compared with the tail of the relative path.
        // When equal, the copy is dropped and the name shares the path's clusters: for
        // "src/main.cpp", 12 clusters with a name of 8, it starts 4 after the path.
        if (nameLength <= f.length
            && std::equal(pool_.begin() + std::ptrdiff_t(nameStart), pool_.end(),
                          pool_.begin() + std::ptrdiff_t(f.start + f.length - nameLength))) {
            pool_.resize(nameStart);
            f.nameStart = f.start + f.length - nameLength;
        } else {
            f.nameStart = nameStart;
        }
        f.nameLength = nameLength;
        files_.push_back(std::move(f));
    }
    pool_.shrink_to_fit();
}

namespace {

// Tells whether a name can be compared straight from the text, without a folded copy.
// PaletteSymbols relies on it to decide which names need an entry in folded_, so loosening a test
// here changes what scoreAscii is given.
bool plainName(QStringView name)
{
    if (name.size() > DocSymbols::maxNameCharacters)
        return false;
    char16_t seen = 0;
    for (const QChar c : name) {
        if (c == u'\r')
            return false;
        // Gathers the bits of all units, so one test at the end shows whether any was 0x80 or
        // above. An empty name passes.
        seen |= c.unicode();
    }
    return seen < 0x80;
}

}

PaletteSymbols::PaletteSymbols(std::shared_ptr<const DocSymbols> symbols) : symbols_(std::move(symbols))
{
    const DocSymbols &all = this->symbols();
    // Rounded up to whole words: 65 symbols take two, none takes none.
    plain_.assign((all.size() + 63) / 64, 0);
    DocSymbols::NameReader nameOf(all);
    std::vector<Fuzzy::Cluster> folded;
    for (auto it = all.begin(); it != all.end(); ++it) {
        const QStringView name = nameOf(*it);
        const size_t index = it.index();
        if (plainName(name)) {
            // Symbol 70 is bit 6 of word 1; isPlain reads it back the same way.
            plain_[index / 64] |= std::uint64_t(1) << (index % 64);
            continue;
        }
        folded.clear();
        Fuzzy::prepareInto(name, folded);
        // One cluster above 0xFF sends the whole name to the wide pool, so narrowing the others to
        // a byte loses nothing.
        const bool wide = std::ranges::any_of(folded, [](Fuzzy::Cluster c) { return c > 0xFF; });
        const size_t start = wide ? wide_.size() : narrow_.size();
        if (wide)
            wide_.insert(wide_.end(), folded.begin(), folded.end());
        else
            narrow_.insert(narrow_.end(), folded.begin(), folded.end());
        // Start and length count elements of the chosen pool, not bytes. A narrow name of 5
        // clusters at 1000 is stored as 5 << 40 | 1000. Entries are added in list order, so
        // folded_ is sorted by index, as the binary searches require.
        folded_.push_back({index, (wide ? wideBit : 0) | (std::uint64_t(folded.size()) << lengthShift) | std::uint64_t(start)});
    }
    folded_.shrink_to_fit();
    narrow_.shrink_to_fit();
    wide_.shrink_to_fit();
}

std::optional<qint64> PaletteSymbols::scoreFolded(const Fuzzy::Prepared &query, std::uint64_t name) const
{
    const size_t start = size_t(name & ((std::uint64_t(1) << lengthShift) - 1));
    // The wide bit is cleared before the shift; otherwise it would end up in the length.
    const size_t length = size_t((name & ~wideBit) >> lengthShift);
    if (name & wideBit)
        return Fuzzy::score(query, std::span<const Fuzzy::Cluster>(wide_.data() + start, length));
    return Fuzzy::score(query, std::span<const std::uint8_t>(narrow_.data() + start, length));
}

std::optional<qint64> PaletteSymbols::score(const Fuzzy::Prepared &query, size_t index) const
{
    if (isPlain(index)) {
        DocSymbols::NameReader nameOf(symbols());
        return Fuzzy::scoreAscii(query, nameOf(symbols()[index]));
    }
    // The search lands exactly on the symbol, because each name that is not plain has an entry.
    // `index` must be below the size of the list.
    const auto folded = std::ranges::lower_bound(folded_, index, {}, &Folded::index);
    return scoreFolded(query, folded->name);
}

void PaletteSymbols::forEachMatch(const Fuzzy::Prepared &query, size_t from, size_t to,
                                  const std::function<void(size_t, const DocSymbol &, qint64)> &matched) const
{
    const DocSymbols &all = symbols();
    to = std::min(to, all.size());
    if (from >= to)
        return;
    const auto end = all.from(to);
    // An empty query scores 0 against anything: no name is read.
    if (query.empty) {
        for (auto it = all.from(from); it != end; ++it)
            matched(it.index(), *it, 0);
        return;
    }
    DocSymbols::NameReader nameOf(all);
    // The first entry at or after `from`, so a walk can begin in the middle of the list. The
    // cursor is local, and so is the name reader, which lets several parts be walked at once.
    auto folded = std::ranges::lower_bound(folded_, from, {}, &Folded::index);
    for (auto it = all.from(from); it != end; ++it) {
        const size_t index = it.index();
        std::optional<qint64> s;
        if (isPlain(index)) {
            // A unit a character: a name shorter than the query is not read.
            if (it->nameLength >= query.clusters.size())
                s = Fuzzy::scoreAscii(query, nameOf(*it));
        } else {
            // Both sequences rise by index, so the cursor only moves forward. It needs no end
            // test: a symbol that is not plain has an entry, and the loop stops there.
            while (folded->index < index)
                ++folded;
            s = scoreFolded(query, folded->name);
        }
        if (s)
            matched(index, *it, *s);
    }
}

size_t PaletteSymbols::heldBytes() const
{
    // Counts capacity, which is what is really allocated, not the elements in use. narrow_ needs
    // no factor, its elements being single bytes.
    return plain_.capacity() * sizeof(std::uint64_t) + folded_.capacity() * sizeof(Folded) + narrow_.capacity()
           + wide_.capacity() * sizeof(Fuzzy::Cluster);
}

const DocSymbols &PaletteSymbols::symbols() const
{
    // Stands in when there is no list, so callers can walk zero symbols without a null test. Being
    // static, it outlives the reference returned.
    static const DocSymbols none;
    return symbols_ ? *symbols_ : none;
}

PaletteFiles PaletteFiles::load(const QStringList &folders, int limit)
{
    return PaletteFiles(folders, FileExplorer::allFiles(folders, limit));
}

namespace PaletteItems {

std::optional<qint64> lineNumber(QStringView rest)
{
    if (rest.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    const bool negative = rest.front() == QLatin1Char('-');
    if (negative || rest.front() == QLatin1Char('+'))
        ++i;
    // A sign without digits is not a number.
    if (i == rest.size())
        return std::nullopt;
    // Built on the negative side, which reaches one further than the positive one.
    qint64 value = 0;
    for (; i < rest.size(); ++i) {
        const char16_t c = rest[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tests before multiplying, since signed overflow is undefined. With value
        // -922337203685477580, the digit 8 still fits and gives exactly the minimum, while 9 is
        // refused.
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The minimum has no positive counterpart: "-9223372036854775808" is accepted, the same digits
    // without the minus are not.
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

qint64 lineIndex(qint64 n)
{
    return n < 1 ? 0 : n - 1;
}

QString documentRowID(const QUuid &id)
{
    return QStringLiteral("doc-") + id.toString(QUuid::WithoutBraces).toUpper();
}

std::vector<PaletteItem> items(PaletteMode mode, const QString &query, const PaletteFiles &files,
                               const PaletteSource &source)
{
    PaletteMode effective = mode;
    QString text = query;
    // Prefixes count only in files mode; in the other modes the same characters are part of the
    // query.
    if (mode == PaletteMode::files) {
        if (text.startsWith(QLatin1Char('>'))) {
            text.remove(0, 1);
            effective = PaletteMode::commands;
        }
        if (text.startsWith(QLatin1Char('@'))) {
            text.remove(0, 1);
            effective = PaletteMode::symbols;
        }
        if (text.startsWith(QLatin1Char(':'))) {
            if (const auto n = lineNumber(QStringView(text).mid(1)))
                return {lineRow(*n, source)};
        }
    }
    // Trimmed after the prefix is removed, so "> save" and ">save" ask the same.
    const QString trimmedQuery = trimmed(text);
    const Fuzzy::Prepared prepared = Fuzzy::prepare(trimmedQuery);
    switch (effective) {
    case PaletteMode::commands: return commandRows(prepared, source);
    case PaletteMode::files: return fileRows(prepared, trimmedQuery, files, source);
    // A query of blanks alone counts as none here, so the symbols are listed by location instead
    // of by score.
    case PaletteMode::symbols: return symbolRows(prepared, !trimmedQuery.isEmpty(), source);
    }
    return {};
}

}
