#pragma once
// The rows of the command palette for a mode and a query: enabled commands, open documents
// and project files, the active document's symbols, or one go-to-line row. A pure function
// of its inputs; the row actions call back into the source that was handed in. Main thread
// for items(); PaletteFiles::load runs on any thread.
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Editor/EditorDocument.h"
#include "Tools/AppCommand.h"
#include "Tools/Fuzzy.h"
#include "Workspace/Workspace.h"

struct PaletteItem {
    QString id;
    QString title;
    QString subtitle;
    QString icon;
    QString shortcut;
    std::function<void()> run;
};

// Project files with their relative paths and names folded once, on the thread that listed them.
class PaletteFiles
{
public:
    struct File {
        QString path;
        // Index of the project folder the relative path was taken from; -1: the file name.
        int folder = -1;
        // Folded relative path, and where within the pool the folded name starts and ends.
        size_t start = 0, length = 0, nameStart = 0, nameLength = 0;
    };

    PaletteFiles() = default;
    // Folds `paths` against `folders`; a path listed twice (nested project folders) is kept once.
    PaletteFiles(const QStringList &folders, const QStringList &paths);
    // Lists the files of `folders` (at most `limit`) and folds them.
    static PaletteFiles load(const QStringList &folders, int limit);

    const QStringList &folders() const { return folders_; }
    const std::vector<File> &files() const { return files_; }
    size_t size() const { return files_.size(); }
    std::span<const Fuzzy::Cluster> relative(const File &f) const { return {pool_.data() + f.start, f.length}; }
    std::span<const Fuzzy::Cluster> name(const File &f) const { return {pool_.data() + f.nameStart, f.nameLength}; }

private:
    QStringList folders_;
    std::vector<File> files_;
    std::vector<Fuzzy::Cluster> pool_;
};

// A document's symbols made ready for the palette's filter, on the thread that read them.
// Shares the list, never copies it. A name of plain ASCII (no CR, at most 90 units, so never
// cut) folds to itself with A-Z lowered: it is read where it lies in the text and folded as
// it is compared, and all this costs is a bit a symbol. Other names (rare in code) are folded
// once, a byte a character when all their folded characters lie below 0x100, four otherwise.
class PaletteSymbols
{
public:
    PaletteSymbols() = default;
    explicit PaletteSymbols(std::shared_ptr<const DocSymbols> symbols);

    const std::shared_ptr<const DocSymbols> &list() const { return symbols_; }
    const DocSymbols &symbols() const;
    // The score of symbol `index`'s name for `query`, as Fuzzy::score gives it for the name.
    std::optional<qint64> score(const Fuzzy::Prepared &query, size_t index) const;
    // Calls `matched` for each symbol of [from, to) whose name `query` matches, with that
    // score, in list order: one walk over that part of the list and the text. Parts may be
    // walked on several threads at once.
    void forEachMatch(const Fuzzy::Prepared &query, size_t from, size_t to,
                      const std::function<void(size_t index, const DocSymbol &symbol, qint64 score)> &matched) const;
    // The bytes held besides the list (for statistics).
    size_t heldBytes() const;

private:
    struct Folded {
        size_t index;
        // Bit 63 marks the wide pool, bits 40-62 hold the length, the rest the start.
        std::uint64_t name;
    };
    static constexpr int lengthShift = 40;
    static constexpr std::uint64_t wideBit = std::uint64_t(1) << 63;
    bool isPlain(size_t index) const { return plain_[index / 64] >> (index % 64) & 1; }
    std::optional<qint64> scoreFolded(const Fuzzy::Prepared &query, std::uint64_t name) const;

    std::shared_ptr<const DocSymbols> symbols_;
    std::vector<std::uint64_t> plain_; // a bit a symbol
    std::vector<Folded> folded_;       // the other names, by index
    std::vector<std::uint8_t> narrow_;
    std::vector<Fuzzy::Cluster> wide_;
};

// What the palette reads of the program and what its rows do.
struct PaletteSource {
    struct Document {
        QUuid id;
        QString title;
        QString pathDescription;
        std::optional<QString> localPath;
    };
    std::vector<Document> documents;
    QStringList projectFolders;
    // The active document's symbols; none without an active document or before they are read.
    std::shared_ptr<const PaletteSymbols> symbols;
    const std::vector<AppCommand> *commands = nullptr;
    // The symbol name of a file's icon.
    std::function<QString(const QString &fileName)> fileIcon;

    std::function<void(const QUuid &document)> activate;
    std::function<void(const QString &path)> open;
    // Selects `length` units from `location` in the active editor and shows them.
    std::function<void(qint64 location, qint64 length)> reveal;
    // Puts the caret at the start of a 0-based line of the active editor.
    std::function<void(qint64 line)> goToLine;
};

namespace PaletteItems {

inline constexpr int maxCommands = 80;
inline constexpr int maxFiles = 100;
inline constexpr int maxSymbols = 300;
inline constexpr int fileLimit = 50000;

// The number after ":" when the whole rest reads as a signed 64-bit decimal integer with an
// optional sign.
std::optional<qint64> lineNumber(QStringView rest);
// The 0-based line the go-to-line row for `n` asks for (first line below 1).
qint64 lineIndex(qint64 n);
// "doc-" and the upper-case identifier.
QString documentRowID(const QUuid &id);

std::vector<PaletteItem> items(PaletteMode mode, const QString &query, const PaletteFiles &files,
                               const PaletteSource &source);

}
