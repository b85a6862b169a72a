#include "Views/Window/StatusBar.h"

#include "Settings/Preferences.h"
#include "Editor/MacroRecorder.h"
#include "Platform/Localization.h"
#include "Platform/MainQueue.h"
#include "Platform/UrlOpener.h"
#include "Views/Shared/BranchList.h"
#include "Views/Window/DocStatus.h"
#include "Views/Window/StatusButton.h"
#include "Views/Window/StatusText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"
#include "Workspace/Workspace.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

StatusBar::StatusBar(Workspace &workspace, WindowServices &services, Preferences &preferences, MacroRecorder &macros,
                     QWidget *parent)
    : QWidget(parent), workspace_(workspace), services_(services), preferences_(preferences), macros_(macros),
      row_(new QHBoxLayout(this))
{
    setFixedHeight(barHeight);
    setFont(ViewStyle::systemFont(11));
    row_->setContentsMargins(10, 0, 10, 0);
    row_->setSpacing(14);

    appName_ = new QLabel(QStringLiteral("ZudeZAR"), this);
    row_->addWidget(appName_);
    row_->addSpacerItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    macro_ = new QWidget(this);
    auto *macroRow = new QHBoxLayout(macro_);
    macroRow->setContentsMargins(0, 0, 0, 0);
    macroRow->setSpacing(4);
    macroIcon_ = new QLabel(macro_);
    macroText_ = new QLabel(L("Grabando macro"), macro_);
    macroRow->addWidget(macroIcon_);
    macroRow->addWidget(macroText_);
    macro_->setVisible(macros_.isRecording());
    row_->addWidget(macro_);

    server_ = new StatusButton(this);
    server_->setObjectName(QStringLiteral("server"));
    server_->setSymbol(QStringLiteral("globe"));
    server_->setToolTip(L("Servidor PHP integrado"));
    connect(server_, &QAbstractButton::clicked, this, [this] {
        if (!services_.localServerURL)
            return;
        if (const auto url = services_.localServerURL())
            UrlOpener::open(*url); // the result is not reported
    });
    row_->addWidget(server_);

    branch_ = new StatusButton(this);
    branch_->setObjectName(QStringLiteral("branch"));
    branch_->setSymbol(QStringLiteral("arrow.triangle.branch"));
    branch_->setToolTip(L("Rama actual"));
    branch_->setMenuFiller([this](QMenu &menu) {
        GitStatusSource *git = services_.git;
        // One filtered list, whatever the number of branches; checking out runs after the
        // menu has closed (it saves and reloads documents and may ask questions).
        BranchList::addTo(menu, git->branches(), [git = QPointer<GitStatusSource>(git)](const QString &name) {
            if (git)
                git->checkout(name);
        });
        menu.addSeparator();
        QAction *create = menu.addAction(L("Nueva rama…"));
        connect(create, &QAction::triggered, this, [git = QPointer<GitStatusSource>(git)] {
            MainQueue::async([git] {
                if (git)
                    git->createBranch();
            });
        });
    });
    row_->addWidget(branch_);

    fontSize_ = new QLabel(this);
    fontSize_->setTextFormat(Qt::PlainText);
    fontSize_->setToolTip(L("Tamaño de letra (%1 / %2)").arg(ViewText::shortcut("Ctrl++"), ViewText::shortcut("Ctrl+-")));
    row_->addWidget(fontSize_);

    // The document details sit between the branch and the font size.
    for (auto signal : {&Workspace::changed, &Workspace::documentsChanged, &Workspace::activePaneIDChanged})
        connect(&workspace_, signal, this, &StatusBar::scheduleDocument);
    connect(&workspace_, &Workspace::panesChanged, this, [this] {
        watchPanes();
        scheduleDocument();
    });
    connect(&workspace_, &Workspace::cursorChanged, this, [this] {
        if (right_)
            right_->updateCaret();
    });
    connect(&preferences_, &Preferences::settingChanged, this, [this](const QString &key) {
        if (key == QLatin1String("fontSize"))
            updateFontSize();
    });
    connect(services_.git, &GitStatusSource::branchChanged, this, &StatusBar::updateBranch);
    connect(&macros_, &MacroRecorder::isRecordingChanged, this, [this] { macro_->setVisible(macros_.isRecording()); });
    serverObserver_ = NotificationCenter::shared().observe(Notifications::localServerChanged, [self = QPointer<StatusBar>(this)](const Notification &) {
        if (self)
            self->updateServer();
    });

    watchPanes();
    refreshDocument();
    updateServer();
    updateBranch();
    updateFontSize();
    applyColors();
}

void StatusBar::watchPanes()
{
    for (const auto &c : paneConnections_)
        disconnect(c);
    paneConnections_.clear();
    for (const auto &pane : workspace_.panes())
        paneConnections_.push_back(connect(pane.get(), &Pane::activeIDChanged, this, &StatusBar::scheduleDocument));
}

void StatusBar::scheduleDocument()
{
    documentLater_.schedule(0, [this] { refreshDocument(); });
}

void StatusBar::refreshDocument()
{
    documentLater_.cancel();
    const auto doc = workspace_.activeDocument();
    if (doc == shown_.lock() && (doc != nullptr) == bool(left_))
        return;
    for (QPointer<QWidget> old : {QPointer<QWidget>(left_), QPointer<QWidget>(right_)})
        if (old) {
            row_->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    shown_ = doc;
    appName_->setVisible(!doc);
    if (!doc)
        return;
    left_ = new DocStatusLeft(doc, this);
    row_->insertWidget(0, left_, 0);
    right_ = new DocStatusRight(workspace_, services_, doc, this);
    row_->insertWidget(row_->indexOf(fontSize_), right_);
}

void StatusBar::updateServer()
{
    const std::optional<QUrl> url = services_.localServerURL ? services_.localServerURL() : std::nullopt;
    server_->setVisible(url.has_value());
    if (url)
        server_->setLabel(StatusText::server(*url));
}

void StatusBar::updateBranch()
{
    const GitStatusSource &git = *services_.git;
    const QString name = git.branch();
    branch_->setVisible(!name.isEmpty());
    branch_->setLabel(StatusText::branch(name, git.ahead(), git.behind()));
}

void StatusBar::updateFontSize()
{
    fontSize_->setText(StatusText::fontSize(preferences_.fontSize()));
}

void StatusBar::applyColors()
{
    const QPalette &pal = palette();
    ViewStyle::setSecondaryTextColor(appName_);
    ViewStyle::setSecondaryTextColor(fontSize_);
    const QColor red = ViewStyle::named(ViewStyle::Named::red, pal);
    ViewStyle::setTextColor(macroText_, red);
    macroIcon_->setPixmap(SymbolImage::pixmap(QStringLiteral("record.circle"), red, 12, devicePixelRatioF()));
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ViewStyle::windowBackground(palette()));
    p.fillRect(QRect(0, 0, width(), 1), ViewStyle::separator(palette()));
}

void StatusBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}
