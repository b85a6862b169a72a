#pragma once
// The command palette: a panel over the top of the window's content with one field and the
// rows that PaletteItems computes for its mode and the field's text. Up and Down move the
// highlight, Return or a click runs a row, Escape closes. Running closes the panel first, gives
// the keyboard back to the editor it was opened from and runs the row's action on a later
// turn; the rows that move a caret act on that editor, wherever the focus went meanwhile. In the
// files mode the project's files are listed and folded on a worker while the panel shows; the
// active document's symbols are read (unless its list is current) and folded on a worker when
// the list can show them (the document's read, shared with the function list), and kept for
// that document's text only. A long symbol list is filtered on a worker: the rows shown stay
// until the newest filter's rows arrive (older ones are dropped), and Return pressed meanwhile
// runs the first of those.
//
// Main thread only; one panel per opening (the window makes a new one each time).
#include <QFrame>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "Tools/PaletteItems.h"
#include "Views/Shared/KeyboardReturn.h"

class QLabel;
class QLineEdit;
class QListView;
class PaletteRowModel;
struct WindowServices;

class CommandPalette : public QFrame
{
    Q_OBJECT
public:
    static constexpr int panelWidth = 620;
    static constexpr int maxListHeight = 380;
    static constexpr int rowHeight = 44;
    // Symbol lists of this many or more are filtered on a worker (tests lower it).
    static inline size_t symbolsOnWorker = 50000;

    // `commands` is the command table; it outlives every panel.
    CommandPalette(Workspace &workspace, PaletteMode mode, const std::vector<AppCommand> &commands,
                   QWidget *parent = nullptr);
    ~CommandPalette() override;

    // Fills the window's palette hook with panels over `commands`.
    static void install(WindowServices &services, const std::vector<AppCommand> &commands);

    static QString placeholder(PaletteMode mode);
    static QString modeIcon(PaletteMode mode);

    PaletteMode mode() const { return mode_; }
    QLineEdit *field() const { return field_; }
    QListView *list() const { return list_; }
    QLabel *emptyLabel() const { return empty_; }
    const std::vector<PaletteItem> &rows() const { return rows_; }
    // Whether rows for the field's text are still being made on a worker.
    bool filtering() const { return shownRows_ != rowsAsked_; }
    int selected() const { return selected_; }
    // The number of this opening; a file list tagged with another one is dropped.
    quint64 opening() const { return opening_; }
    bool filesLoaded() const { return filesLoaded_; }
    // Stores the file list of a load; ignored when it belongs to another opening.
    void deliverFiles(quint64 opening, PaletteFiles files);
    // The symbols shown, once read; none while they are read.
    const std::shared_ptr<const PaletteSymbols> &symbols() const { return symbols_; }

    // Runs the highlighted row: closes, then runs its action on a later turn. Nothing
    // happens when no row is highlighted.
    void run();
    // Hides the panel and gives the keyboard back to the editor it was opened from (the
    // active one, when that tab is no longer shown).
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    // Shows `rows` (those of the field's text unless a newer filter is on its way).
    void showRows(std::vector<PaletteItem> rows);
    void setSelected(int row);
    void updateSizes();
    PaletteSource source() const;
    void startLoad();
    // Whether the field asks for the active document's symbols.
    bool wantsSymbols() const;
    // Whether the field's rows are those of files (open documents among them).
    bool wantsDocuments() const;
    // What a symbol list was read from: a document's text in one language.
    struct SymbolsKey {
        QUuid document;
        qint64 version = -1;
        const Language *language = nullptr;
        friend bool operator==(const SymbolsKey &, const SymbolsKey &) = default;
    };
    // The document the panel was opened from, while that tab is open.
    std::shared_ptr<EditorDocument> originDocument() const;
    // Starts reading the origin document's symbols unless they are shown or being read.
    void loadSymbols();
    // Folds the names of a list read from `key` on a worker; deliverSymbols() follows.
    void foldSymbols(const SymbolsKey &key, std::shared_ptr<const DocSymbols> list);
    void deliverSymbols(const SymbolsKey &key, std::shared_ptr<const PaletteSymbols> symbols);

    Workspace &workspace_;
    PaletteMode mode_;
    const std::vector<AppCommand> &commands_;
    QLineEdit *field_;
    QLabel *icon_;
    QListView *list_;
    PaletteRowModel *model_;
    QLabel *empty_;
    QFrame *divider_;
    std::vector<PaletteItem> rows_;
    int selected_ = 0;
    PaletteFiles files_;
    bool filesLoaded_ = false;
    bool loadStarted_ = false;
    std::shared_ptr<const PaletteSymbols> symbols_;
    // The open documents' rows as last read, until the workspace says they changed: with
    // thousands open, reading each one's title and path at every key held the window.
    mutable std::optional<std::vector<PaletteSource::Document>> documents_;
    SymbolsKey symbolsKey_; // of the list shown or being read
    QMetaObject::Connection symbolsWatch_;
    quint64 rowsAsked_ = 0; // the rows of each rebuild, numbered
    quint64 shownRows_ = 0;
    bool runWhenShown_ = false;
    // The newest rows asked for a worker, which skips older ones.
    std::shared_ptr<std::atomic<quint64>> newestRows_ = std::make_shared<std::atomic<quint64>>(0);
    quint64 opening_;
    QUuid originPane_;
    QUuid originDocument_;
    KeyboardReturn keyboardOrigin_;
};
