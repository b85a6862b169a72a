#include "Views/Git/GitRepositoryPanel.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "Git/GitManager.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Git/ChangeListView.h"
#include "Views/Shared/SidebarHeader.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Workspace/Workspace.h"

namespace {

QToolButton *iconButton(const QString &symbol, const QString &help, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip(help);
    button->setIcon(SymbolImage::icon(symbol, ViewStyle::secondary(parent->palette())));
    button->setIconSize(QSize(16, 16));
    button->setProperty("symbol", symbol);
    return button;
}

QPushButton *captionButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void clearRows(QWidget *holder)
{
    QLayout *rows = holder->layout();
    while (QLayoutItem *item = rows->takeAt(0)) {
        // Later: a row's own menu may still be open when the model changes.
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

QWidget *rowHolder(QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *rows = new QVBoxLayout(holder);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    return holder;
}

// One commit of the history, on two lines that never wrap: the subject, then hash · author ·
// date, each elided to the sidebar's width. Every field is shown literally and isolated, so
// marks that reorder text show as what they are. The whole message opens in an editor tab.
class HistoryRow : public QWidget
{
public:
    HistoryRow(const GitCommit &commit, GitRepositoryPanel &panel, QWidget *parent)
        : QWidget(parent), commit_(commit), panel_(panel)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(6, 3, 8, 3);
        column->setSpacing(1);
        auto *subject = new ElidedLabel(Qt::ElideRight, this);
        subject->setObjectName(QStringLiteral("historySubject"));
        subject->setFont(ViewStyle::systemFont(12));
        subject->setFields({commit.subject}, QString());
        auto *details = new ElidedLabel(Qt::ElideRight, this);
        details->setObjectName(QStringLiteral("historyDetails"));
        details->setFont(ViewStyle::systemFont(10));
        details->setFields({commit.hash, commit.author, commit.date}, QStringLiteral(" · "));
        ViewStyle::setSecondaryTextColor(details);
        column->addWidget(subject);
        column->addWidget(details);
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
            QMenu menu(this);
            menu.addAction(L("Copiar hash"), this, [this] { GitRepositoryPanel::copyHash(commit_); });
            menu.addAction(L("Ver mensaje completo"), this, [this] { panel_.showMessage(commit_); });
            menu.exec(mapToGlobal(at));
        });
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton)
            panel_.showMessage(commit_);
        QWidget::mouseDoubleClickEvent(event);
    }

private:
    GitCommit commit_;
    GitRepositoryPanel &panel_;
};

}

GitRepositoryPanel::GitRepositoryPanel(GitManager &git, Workspace &workspace, QWidget *parent)
    : QWidget(parent), git_(git), workspace_(workspace)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildBranchLine(column);
    buildCommitArea(column);
    column->addWidget(new SidebarDivider(this));
    buildList(column);

    connect(&git_, &GitStatusSource::branchChanged, this, &GitRepositoryPanel::updateBranch);
    connect(&git_, &GitManager::busyChanged, this, &GitRepositoryPanel::updateBusy);
    connect(&git_, &GitManager::messageChanged, this, &GitRepositoryPanel::updateMessage);
    connect(&git_, &GitStatusSource::changesChanged, this, [this] {
        updateChanges();
        updateBusy();
    });
    connect(&git_, &GitManager::logChanged, this, &GitRepositoryPanel::updateHistory);
    connect(&git_, &GitManager::problemChanged, this, &GitRepositoryPanel::updateChanges);
    updateBranch();
    updateMessage();
    updateChanges();
    updateBusy();
    updateHistory();
    applyColors();
}

std::vector<GitChange> GitRepositoryPanel::conflictedChanges(const std::vector<GitChange> &changes)
{
    std::vector<GitChange> conflicts;
    for (const GitChange &change : changes)
        if (change.conflicted())
            conflicts.push_back(change);
    return conflicts;
}

std::vector<GitChange> GitRepositoryPanel::stagedChanges(const std::vector<GitChange> &changes)
{
    std::vector<GitChange> staged;
    for (const GitChange &change : changes)
        if (!change.conflicted() && change.index != u' ' && change.index != u'?')
            staged.push_back(change);
    return staged;
}

std::vector<GitChange> GitRepositoryPanel::unstagedChanges(const std::vector<GitChange> &changes)
{
    std::vector<GitChange> unstaged;
    for (const GitChange &change : changes)
        if (!change.conflicted() && (change.index == u' ' || change.index == u'?' || change.worktree != u' '))
            unstaged.push_back(change);
    return unstaged;
}

void GitRepositoryPanel::buildBranchLine(QVBoxLayout *column)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(10, 6, 10, 6);
    line->setSpacing(6);
    branchIcon_ = new QLabel(this);
    line->addWidget(branchIcon_);
    branchLabel_ = new ElidedLabel(Qt::ElideMiddle, this);
    branchLabel_->setFont(ViewStyle::systemFont(12, QFont::DemiBold));
    line->addWidget(branchLabel_, 1);
    aheadLabel_ = new QLabel(this);
    behindLabel_ = new QLabel(this);
    for (QLabel *label : {aheadLabel_, behindLabel_}) {
        label->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
        line->addWidget(label);
    }
    line->addStretch(1);
    spinner_ = new BusySpinner(12, this);
    line->addWidget(spinner_);
    pullButton_ = iconButton(QStringLiteral("arrow.down.circle"), L("Pull"), this);
    connect(pullButton_, &QToolButton::clicked, this, [this] { git_.pull(); });
    pushButton_ = iconButton(QStringLiteral("arrow.up.circle"), L("Push"), this);
    connect(pushButton_, &QToolButton::clicked, this, [this] { git_.push(); });
    line->addWidget(pullButton_);
    line->addWidget(pushButton_);
    column->addLayout(line);
}

void GitRepositoryPanel::buildCommitArea(QVBoxLayout *column)
{
    auto *area = new QVBoxLayout;
    area->setContentsMargins(10, 0, 10, 8);
    area->setSpacing(6);

    message_ = new QPlainTextEdit(this);
    message_->setObjectName(QStringLiteral("commitMessage"));
    message_->setFont(ViewStyle::systemFont(12));
    message_->setFixedHeight(56 + 2 * 4);
    message_->setTabChangesFocus(true);
    message_->setPlaceholderText(L("Mensaje del commit (Ctrl+↩ para confirmar)"));
    connect(message_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = message_->toPlainText();
        if (text != git_.message())
            git_.setMessage(text);
    });
    area->addWidget(message_);

    auto *row = new QHBoxLayout;
    commitButton_ = new QPushButton(L("Confirmar"), this);
    commitButton_->setDefault(true);
    connect(commitButton_, &QPushButton::clicked, this, [this] { git_.commit(false); });
    // Active only while the button shows and is enabled, wherever the focus is in the window.
    commitShortcut_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), commitButton_);
    commitShortcut_->setContext(Qt::WindowShortcut);
    connect(commitShortcut_, &QShortcut::activated, commitButton_, [this] {
        if (commitButton_->isEnabled() && commitButton_->isVisible())
            commitButton_->click();
    });
    row->addWidget(commitButton_, 1);

    commitMenuButton_ = iconButton(QStringLiteral("chevron.down"), QString(), this);
    commitMenu_ = new QMenu(this);
    commitMenu_->addAction(L("Corregir el último commit (amend)"), this, [this] { git_.commit(true); });
    commitMenu_->addAction(L("Confirmar y enviar (push)"), this, &GitRepositoryPanel::commitAndPush);
    commitMenuButton_->setMenu(commitMenu_);
    commitMenuButton_->setPopupMode(QToolButton::InstantPopup);
    commitMenuButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    row->addWidget(commitMenuButton_);
    area->addLayout(row);
    column->addLayout(area);
}

void GitRepositoryPanel::buildList(QVBoxLayout *column)
{
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_ = new QWidget(scroll);
    list_->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list_);
    rows->setContentsMargins(0, 4, 0, 4);
    rows->setSpacing(0);

    // A list's title row, with a button at its end when `button` is given.
    auto sectionHeader = [this](QLabel *&label, QPushButton **button = nullptr, const QString &buttonText = {}) {
        auto *header = new QWidget(list_);
        header->setMinimumHeight(20);
        auto *line = new QHBoxLayout(header);
        line->setContentsMargins(8, 2, 8, 2);
        label = new QLabel(header);
        label->setFont(ViewStyle::systemFont(11, QFont::DemiBold));
        line->addWidget(label);
        line->addStretch(1);
        if (button) {
            *button = captionButton(buttonText, header);
            line->addWidget(*button);
        }
        return header;
    };

    // Why the lists may not be the repository's state: git did not answer or failed.
    problemBox_ = new QWidget(list_);
    auto *problemColumn = new QVBoxLayout(problemBox_);
    problemColumn->setContentsMargins(8, 4, 8, 8);
    problemColumn->setSpacing(6);
    problemLabel_ = new QLabel(problemBox_);
    problemLabel_->setWordWrap(true);
    problemLabel_->setTextFormat(Qt::PlainText);
    problemLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    problemLabel_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    problemColumn->addWidget(problemLabel_);
    retryButton_ = new QPushButton(L("Reintentar"), problemBox_);
    connect(retryButton_, &QPushButton::clicked, this, [this] { git_.retry(); });
    problemColumn->addWidget(retryButton_, 0, Qt::AlignLeft);
    rows->addWidget(problemBox_);

    // Files git could not merge: staging one marks it resolved.
    conflictSection_ = new QWidget(list_);
    auto *conflicts = new QVBoxLayout(conflictSection_);
    conflicts->setContentsMargins(0, 0, 0, 0);
    conflicts->setSpacing(0);
    conflicts->addWidget(sectionHeader(conflictHeader_));
    conflictList_ = new ChangeListView(false, git_, workspace_, conflictSection_);
    conflicts->addWidget(conflictList_);
    rows->addWidget(conflictSection_);

    stagedSection_ = new QWidget(list_);
    auto *staged = new QVBoxLayout(stagedSection_);
    staged->setContentsMargins(0, 0, 0, 0);
    staged->setSpacing(0);
    staged->addWidget(sectionHeader(stagedHeader_, &unstageAll_, L("Quitar todos")));
    connect(unstageAll_, &QPushButton::clicked, this, [this] {
        QStringList paths;
        for (const GitChange &change : stagedChanges(git_.changes()))
            paths << change.path;
        git_.unstage(paths);
    });
    stagedList_ = new ChangeListView(true, git_, workspace_, stagedSection_);
    staged->addWidget(stagedList_);
    rows->addWidget(stagedSection_);

    rows->addWidget(sectionHeader(changesHeader_, &stageAll_, L("Preparar todos")));
    connect(stageAll_, &QPushButton::clicked, this, [this] { git_.stageAll(); });
    noChanges_ = new QLabel(L("Sin cambios"), list_);
    noChanges_->setFont(ViewStyle::font(ViewStyle::TextStyle::caption));
    noChanges_->setContentsMargins(8, 2, 8, 2);
    noChanges_->setMinimumHeight(20);
    rows->addWidget(noChanges_);
    changeList_ = new ChangeListView(false, git_, workspace_, list_);
    rows->addWidget(changeList_);

    historyToggle_ = new QToolButton(list_);
    historyToggle_->setText(L("Historial"));
    historyToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    historyToggle_->setAutoRaise(true);
    historyToggle_->setCheckable(true);
    historyToggle_->setFont(ViewStyle::systemFont(11, QFont::DemiBold));
    connect(historyToggle_, &QToolButton::toggled, this, &GitRepositoryPanel::setHistoryShown);
    rows->addWidget(historyToggle_, 0, Qt::AlignLeft);
    historyRows_ = rowHolder(list_);
    historyRows_->setVisible(false);
    rows->addWidget(historyRows_);
    rows->addStretch(1);

    scroll->setWidget(list_);
    column->addWidget(scroll, 1);
}

void GitRepositoryPanel::setHistoryShown(bool shown)
{
    showLog_ = shown;
    if (historyToggle_->isChecked() != shown)
        historyToggle_->setChecked(shown);
    historyRows_->setVisible(shown);
    historyToggle_->setIcon(SymbolImage::icon(shown ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                                              ViewStyle::secondary(palette())));
}

void GitRepositoryPanel::commitAndPush()
{
    // A refused or cancelled commit must not push what was there before.
    git_.commit(false, [git = &git_](bool committed) {
        if (committed)
            git->push();
    });
}

void GitRepositoryPanel::copyHash(const GitCommit &commit)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(commit.hash);
}

void GitRepositoryPanel::showMessage(const GitCommit &commit)
{
    // The editor lays out only what it shows, so a message of megabytes opens at once.
    git_.commitMessage(commit.hash, [workspace = QPointer<Workspace>(&workspace_)](std::optional<QString> text) {
        if (text && workspace)
            workspace->newDocument(*text);
    });
}

void GitRepositoryPanel::updateBranch()
{
    branchLabel_->setText(git_.branch());
    aheadLabel_->setText(QStringLiteral("↑%1").arg(git_.ahead()));
    aheadLabel_->setVisible(git_.ahead() >= 1);
    behindLabel_->setText(QStringLiteral("↓%1").arg(git_.behind()));
    behindLabel_->setVisible(git_.behind() >= 1);
}

void GitRepositoryPanel::updateBusy()
{
    spinner_->setVisible(git_.busy());
    commitButton_->setEnabled(!git_.changes().empty() && !git_.busy());
}

void GitRepositoryPanel::updateMessage()
{
    if (message_->toPlainText() != git_.message())
        message_->setPlainText(git_.message());
}

void GitRepositoryPanel::updateChanges()
{
    std::vector<GitChange> conflicts = conflictedChanges(git_.changes());
    conflictSection_->setVisible(!conflicts.empty());
    conflictHeader_->setText(L("Conflictos (%1)").arg(conflicts.size()));
    conflictList_->setChanges(std::move(conflicts));
    std::vector<GitChange> staged = stagedChanges(git_.changes());
    std::vector<GitChange> unstaged = unstagedChanges(git_.changes());
    stagedSection_->setVisible(!staged.empty());
    stagedHeader_->setText(L("Preparados (%1)").arg(staged.size()));
    changesHeader_->setText(L("Cambios (%1)").arg(unstaged.size()));
    stageAll_->setVisible(!unstaged.empty());
    // "Sin cambios" only when git said so.
    const std::optional<QString> &problem = git_.problem();
    problemBox_->setVisible(problem.has_value());
    problemLabel_->setText(LiteralText::message(problem.value_or(QString())));
    noChanges_->setVisible(unstaged.empty() && !problem);
    stagedList_->setChanges(std::move(staged));
    changeList_->setChanges(std::move(unstaged));
}

void GitRepositoryPanel::updateHistory()
{
    clearRows(historyRows_);
    for (const GitCommit &commit : git_.log())
        historyRows_->layout()->addWidget(new HistoryRow(commit, *this, historyRows_));
}

void GitRepositoryPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void GitRepositoryPanel::applyColors()
{
    const QPalette &p = palette();
    const QColor secondary = ViewStyle::secondary(p);
    branchIcon_->setPixmap(SymbolImage::pixmap(QStringLiteral("arrow.triangle.branch"), ViewStyle::primary(p), 14,
                                               devicePixelRatioF()));
    for (QLabel *label : {aheadLabel_, behindLabel_, noChanges_})
        ViewStyle::setTextColor(label, secondary);
    for (QToolButton *button : {pullButton_, pushButton_, commitMenuButton_})
        button->setIcon(SymbolImage::icon(button->property("symbol").toString(), secondary));
    commitButton_->setIcon(SymbolImage::icon(QStringLiteral("checkmark"), p.color(QPalette::ButtonText)));
    auto css = [](const QColor &c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
    };
    message_->setStyleSheet(QStringLiteral("QPlainTextEdit#commitMessage { background: %1; border: 1px solid %2; "
                                           "border-radius: 6px; padding: 4px; }")
                                .arg(css(ViewStyle::textBackground(p)), css(ViewStyle::withOpacity(secondary, 0.25))));
    setHistoryShown(showLog_);
}
