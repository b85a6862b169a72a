/*
 * Builds a row of four labels from one git change and turns clicks and menu picks into calls on
 * the workspace and the git manager. The constructor lays out the labels and then applies fonts
 * and colours, a step that runs again when the palette changes. A left click and the first two
 * menu entries end in open(), which sends a deleted file's HEAD text to the window's compare hook,
 * or opens the document and compares it on a later turn of the main queue. Work that outlasts the
 * call holds copies or weak references instead of the row.
 */
#include "Views/ChangeRow.h"

#include "Git/GitManager.h"
#include "Git/GitServices.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Views/FileIcon.h"
#include "Views/SymbolImage.h"
#include "Views/ViewStyle.h"
#include "Views/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A label that cuts its text at the start, so the end of a deep folder stays visible.
class HeadElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // A minimum width of zero lets the layout squeeze the folder below the width of its text. With
    // QLabel's own minimum a deep folder would keep the row wide and nothing would be cut.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    // The cut is worked out at each paint from the current width, so it follows a resize while
    // text() keeps the full folder.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideLeft, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

QString lastComponent(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so mid(0) returns the whole path. For "src/a.cpp" the
    // slash is at 3 and mid(4) gives "a.cpp".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderPart(const QString &path)
{
    // "src/Views/a.cpp" gives "src/Views"; a file at the root has no slash and gets an empty
    // folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

}

ChangeRow::ChangeRow(const GitChange &change, bool staged, QWidget *parent)
    : ChangeRow(change, staged, GitManager::shared(), Workspace::shared(), parent)
{
}

// The git manager and the workspace are kept by reference and must outlive the row. The labels are
// children of the row, so Qt deletes them with it.
ChangeRow::ChangeRow(const GitChange &change, bool staged, GitManager &git, Workspace &workspace, QWidget *parent)
    : QWidget(parent), change_(change), staged_(staged), git_(git), workspace_(workspace), icon_(new QLabel(this)),
      name_(new QLabel(lastComponent(change.path), this)), folder_(new HeadElidedLabel(folderPart(change.path), this)),
      letter_(new QLabel(QString(displayedLetter(change, staged)), this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(icon_);
    layout->addWidget(name_);
    // The stretch gives spare width to the folder, which pushes the letter to the right edge.
    layout->addWidget(folder_, 1);
    layout->addWidget(letter_);
    // QLabel guesses the format by default, so a file named "<b>x.txt" would lose characters to
    // markup.
    name_->setTextFormat(Qt::PlainText);
    folder_->setTextFormat(Qt::PlainText);
    letter_->setToolTip(GitChange::label(statusLetter(change, staged)));
    applyStyle();
}

QChar ChangeRow::displayedLetter(const GitChange &change, bool staged)
{
    // With index 'A' and work tree 'M', the staged row shows A and the other row shows M.
    if (staged)
        return change.index;
    return change.index == u'?' ? QChar(u'U') : change.worktree;
}

QChar ChangeRow::statusLetter(const GitChange &change, bool staged)
{
    if (!staged && change.index == u'?')
        return u'?';
    return displayedLetter(change, staged);
}

QColor ChangeRow::color(QChar letter, const QPalette &palette)
{
    using ViewStyle::Named;
    // An untracked file is green under either of its letters, 'U' or '?'. Letters not listed, a
    // space included, get the secondary colour.
    switch (letter.unicode()) {
    case u'M': return ViewStyle::named(Named::orange, palette);
    case u'A':
    case u'U':
    case u'?': return ViewStyle::named(Named::green, palette);
    case u'D': return ViewStyle::named(Named::red, palette);
    case u'R': return ViewStyle::named(Named::blue, palette);
    default: return ViewStyle::secondary(palette);
    }
}

// Colours are derived from the row's palette and set on the labels, so they don't follow a theme
// by themselves. Setting a child's palette sends no palette event to the row, so the call from
// changeEvent doesn't loop.
void ChangeRow::applyStyle()
{
    const QPalette pal = palette();
    const FileIcon::Icon icon = FileIcon::symbol(change_.path, false);
    icon_->setPixmap(SymbolImage::pixmap(icon.symbol, ViewStyle::secondary(pal), 12, devicePixelRatioF()));
    name_->setFont(ViewStyle::systemFont(12));
    folder_->setFont(ViewStyle::systemFont(10));
    QPalette folderPalette = folder_->palette();
    folderPalette.setColor(QPalette::WindowText, ViewStyle::tertiary(pal));
    folder_->setPalette(folderPalette);
    letter_->setFont(ViewStyle::systemFont(10, QFont::Bold));
    QPalette letterPalette = letter_->palette();
    letterPalette.setColor(QPalette::WindowText, color(displayedLetter(change_, staged_), pal));
    letter_->setPalette(letterPalette);
}

void ChangeRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyStyle();
}

// Without a repository root the path can't be made absolute, and nothing happens.
void ChangeRow::open(bool diff)
{
    const auto root = git_.root();
    if (!root)
        return;
    const QString file = *root + QLatin1Char('/') + change_.path;
    // A 'D' in either column takes this branch, whichever list the row is in.
    if (change_.index == u'D' || change_.worktree == u'D') {
        const QString path = change_.path;
        // The callback captures the path and not the row, which may be gone when the text comes.
        git_.headText(file, std::nullopt, [path](std::optional<QString> text) {
            const auto &compare = WindowServices::shared().compare;
            if (!text || !compare)
                return;
            // CR-LF goes first; replacing single CRs first would turn each pair into two line
            // feeds.
            if (text->contains(QLatin1Char('\r')))
                text->replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            compare(*text, path + QStringLiteral(" (HEAD)"), QString(), L("(eliminado)"));
        });
        return;
    }
    const auto document = workspace_.open(file, std::nullopt, 0, nullptr, true);
    // Only the document this row opened is compared; a refused file compares nothing.
    if (!diff || change_.index == u'?' || !document)
        return;
    // The weak pointer keeps a document closed in the meantime from being held open or compared.
    MainQueue::async([document = std::weak_ptr<EditorDocument>(document)] {
        const auto opened = document.lock();
        const auto &compare = GitServices::shared().compareWithGitHead;
        if (opened && compare)
            compare(*opened);
    });
}

QMenu *ChangeRow::makeMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // These two entries use the row as context, so they are disconnected if it is destroyed; the
    // git entries below use the manager.
    connect(menu->addAction(L("Abrir archivo")), &QAction::triggered, this, [this] { open(false); });
    connect(menu->addAction(L("Ver cambios (comparar con HEAD)")), &QAction::triggered, this, [this] { open(true); });
    menu->addSeparator();
    GitManager *git = &git_;
    const GitChange change = change_;
    // The row may be rebuilt by the refresh that follows; the actions hold what they need.
    if (staged_) {
        connect(menu->addAction(L("Quitar del índice")), &QAction::triggered, git, [git, change] { git->unstage({change.path}); });
    } else {
        connect(menu->addAction(L("Preparar (stage)")), &QAction::triggered, git, [git, change] { git->stage({change.path}); });
        connect(menu->addAction(L("Descartar cambios…")), &QAction::triggered, git, [git, change] { git->discard(change); });
    }
    return menu;
}

void ChangeRow::mousePressEvent(QMouseEvent *event)
{
    // The labels pass their clicks on: the whole row, gaps included, takes them.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void ChangeRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the row cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        open(true);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ChangeRow::contextMenuEvent(QContextMenuEvent *event)
{
    // popup() returns at once, so the menu must live on the heap; it deletes itself on closing, or
    // goes with the row, its parent.
    QMenu *menu = makeMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
