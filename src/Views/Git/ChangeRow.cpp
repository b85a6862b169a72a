#include "Views/Git/ChangeRow.h"

#include "Git/GitManager.h"
#include "Git/GitServices.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/LiteralText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QMenu>

ChangeRow::ChangeRow(const GitChange &change, bool staged)
    : ChangeRow(change, staged, GitManager::shared(), Workspace::shared())
{
}

ChangeRow::ChangeRow(const GitChange &change, bool staged, GitManager &git, Workspace &workspace)
    : change_(change), staged_(staged), git_(&git), workspace_(&workspace)
{
}

QChar ChangeRow::displayedLetter(const GitChange &change, bool staged)
{
    if (change.conflicted())
        return u'U';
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

QString ChangeRow::fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ChangeRow::folder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

void ChangeRow::open(bool diff) const
{
    const auto root = git_->root();
    if (!root)
        return;
    const QString file = *root + QLatin1Char('/') + change_.path;
    if (change_.index == u'D' || change_.worktree == u'D') {
        const QString path = LiteralText::isolatedLine(change_.path);
        git_->headText(file, std::nullopt, [path](std::optional<QString> text) {
            const auto &compare = WindowServices::shared().compare;
            if (!text || !compare)
                return;
            if (text->contains(QLatin1Char('\r')))
                text->replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            compare(*text, path + QStringLiteral(" (HEAD)"), QString(), L("(eliminado)"));
        });
        return;
    }
    const auto document = workspace_->open(file, std::nullopt, 0, nullptr, true);
    // Only the document this row opened is compared; a refused file compares nothing.
    if (!diff || change_.index == u'?' || !document)
        return;
    MainQueue::async([document = std::weak_ptr<EditorDocument>(document)] {
        const auto opened = document.lock();
        const auto &compare = GitServices::shared().compareWithGitHead;
        if (opened && compare)
            compare(*opened);
    });
}

QMenu *ChangeRow::makeMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    // The list may be refilled by the refresh that follows; the actions hold what they need.
    const ChangeRow row = *this;
    QObject::connect(menu->addAction(L("Abrir archivo")), &QAction::triggered, menu, [row] { row.open(false); });
    QObject::connect(menu->addAction(L("Ver cambios (comparar con HEAD)")), &QAction::triggered, menu,
                     [row] { row.open(true); });
    menu->addSeparator();
    GitManager *git = git_;
    const GitChange change = change_;
    if (staged_) {
        QObject::connect(menu->addAction(L("Quitar del índice")), &QAction::triggered, git,
                         [git, change] { git->unstage({change.path}); });
    } else {
        QObject::connect(menu->addAction(L("Preparar (stage)")), &QAction::triggered, git,
                         [git, change] { git->stage({change.path}); });
        QObject::connect(menu->addAction(L("Descartar cambios…")), &QAction::triggered, git,
                         [git, change] { git->discard(change); });
    }
    return menu;
}
