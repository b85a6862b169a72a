#include "Views/Git/RepoList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "Git/GitHub.h"
#include "Platform/Localization.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Git/CloneView.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/Alerts.h"

RepoList::RepoList(const QString &action, GitHub &github, QWidget *parent)
    : QWidget(parent), action_(action), github_(github)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *row = new QHBoxLayout;
    filter_ = new QLineEdit(this);
    filter_->setPlaceholderText(L("Filtrar repositorios"));
    connect(filter_, &QLineEdit::textChanged, this, &RepoList::rebuild);
    row->addWidget(filter_, 1);
    reload_ = new QToolButton(this);
    reload_->setAutoRaise(true);
    reload_->setIcon(SymbolImage::icon(QStringLiteral("arrow.clockwise"), ViewStyle::primary(palette())));
    connect(reload_, &QToolButton::clicked, this, [this] { github_.loadRepos(); });
    row->addWidget(reload_);
    spinner_ = new BusySpinner(14, this);
    row->addWidget(spinner_);
    column->addLayout(row);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    column->addWidget(list_, 1);

    connect(&github_, &GitHub::reposChanged, this, &RepoList::rebuild);
    connect(&github_, &GitHub::loadingChanged, this, [this] { spinner_->setVisible(github_.loading()); });
    spinner_->setVisible(github_.loading());
    rebuild();
}

bool RepoList::passes(const GitHubRepo &repo, const QString &filter)
{
    return filter.isEmpty() || repo.full_name.contains(filter, Qt::CaseInsensitive);
}

QStringList RepoList::shownNames() const
{
    QStringList names;
    for (const GitHubRepo &repo : shown_)
        names << repo.full_name;
    return names;
}

void RepoList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (github_.repos().empty())
        github_.loadRepos();
}

void RepoList::rebuild()
{
    list_->clear();
    shown_.clear();
    for (const GitHubRepo &repo : github_.repos()) {
        if (!passes(repo, filter_->text()))
            continue;
        shown_.push_back(repo);
        auto *item = new QListWidgetItem(list_);
        QWidget *row = makeRow(repo);
        item->setSizeHint(row->sizeHint());
        list_->setItemWidget(item, row);
    }
}

QWidget *RepoList::makeRow(const GitHubRepo &repo)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(6, 4, 6, 4);
    const QColor secondary = ViewStyle::secondary(palette());
    auto *icon = new QLabel(row);
    icon->setPixmap(SymbolImage::pixmap(repo.private_ ? QStringLiteral("lock") : QStringLiteral("book.closed"),
                                        secondary, 14, devicePixelRatioF()));
    line->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new QLabel(ViewText::literalLine(repo.full_name), row);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ViewStyle::systemFont(12, QFont::Medium));
    texts->addWidget(name);
    if (repo.description && !repo.description->isEmpty()) {
        auto *description = new QLabel(row);
        description->setTextFormat(Qt::PlainText);
        description->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
        ViewStyle::setTextColor(description, secondary);
        const QString shown = ViewText::literalLine(*repo.description);
        description->setText(QFontMetrics(description->font()).elidedText(shown, Qt::ElideRight, 320));
        description->setToolTip(shown);
        texts->addWidget(description);
    }
    line->addLayout(texts);
    line->addStretch(1);
    if (repo.language) {
        auto *language = new QLabel(ViewText::literalLine(*repo.language), row);
        language->setTextFormat(Qt::PlainText);
        language->setFont(ViewStyle::font(ViewStyle::TextStyle::caption2));
        ViewStyle::setTextColor(language, secondary);
        line->addWidget(language);
    }
    auto *clone = new QPushButton(action_, row);
    connect(clone, &QPushButton::clicked, row, [url = repo.clone_url] {
        // The address came from the API: only GitHub's own is cloned from.
        if (!GitHub::isCloneAddress(url)) {
            Alerts::error(L("No se pudo clonar"), GitHub::refusedCloneAddress(url));
            return;
        }
        CloneView::clone(url);
    });
    line->addWidget(clone);
    auto *web = new QToolButton(row);
    web->setAutoRaise(true);
    web->setIcon(SymbolImage::icon(QStringLiteral("safari"), ViewStyle::primary(palette())));
    connect(web, &QToolButton::clicked, row, [address = repo.html_url] { GitHub::openWebPage(address); });
    line->addWidget(web);
    return row;
}
