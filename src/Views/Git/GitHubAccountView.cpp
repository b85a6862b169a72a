#include "Views/Git/GitHubAccountView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "Git/GitHub.h"
#include "Platform/Localization.h"
#include "Platform/UrlOpener.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Git/RepoList.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

}

GitHubAccountView::GitHubAccountView(GitHub &github, QWidget *parent) : QWidget(parent), github_(github)
{
    stack_ = new QStackedLayout(this);
    signedIn_ = buildSignedIn();
    signedOut_ = buildSignedOut();
    stack_->addWidget(signedIn_);
    stack_->addWidget(signedOut_);
    connect(&github_, &GitHub::loginChanged, this, &GitHubAccountView::update);
    connect(&github_, &GitHub::nameChanged, this, &GitHubAccountView::update);
    connect(&github_, &GitHub::errorChanged, this, &GitHubAccountView::update);
    update();
}

bool GitHubAccountView::signedIn() const
{
    return stack_->currentWidget() == signedIn_;
}

QWidget *GitHubAccountView::buildSignedIn()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *row = new QHBoxLayout;
    auto *badge = new QLabel(page);
    badge->setPixmap(SymbolImage::pixmap(QStringLiteral("person.crop.circle.badge.checkmark"),
                                         ViewStyle::named(ViewStyle::Named::green, palette()), 34, devicePixelRatioF()));
    row->addWidget(badge);
    auto *names = new QVBoxLayout;
    name_ = new QLabel(page);
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
    login_ = new QLabel(page);
    login_->setTextFormat(Qt::PlainText);
    ViewStyle::setSecondaryTextColor(login_);
    names->addWidget(name_);
    names->addWidget(login_);
    row->addLayout(names);
    row->addStretch(1);
    signOut_ = new QPushButton(L("Cerrar sesión"), page);
    connect(signOut_, &QPushButton::clicked, this, [this] { github_.signOut(); });
    row->addWidget(signOut_);
    column->addLayout(row);
    column->addWidget(divider(page));
    repos_ = new RepoList(L("Clonar"), github_, page);
    column->addWidget(repos_, 1);
    return page;
}

QWidget *GitHubAccountView::buildSignedOut()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto *title = new QLabel(L("Conectá tu cuenta con un token personal"), page);
    title->setFont(ViewStyle::font(ViewStyle::TextStyle::headline));
    column->addWidget(title);
    auto *explanation =
        new QLabel(L("ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS "
                     "sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al "
                     "iniciar sesión)."),
                   page);
    explanation->setWordWrap(true);
    ViewStyle::setSecondaryTextColor(explanation);
    column->addWidget(explanation);
    link_ = new QLabel(QStringLiteral("<a href=\"token\">%1</a>")
                           .arg(L("Crear un token en GitHub (permisos «repo» y «gist»)").toHtmlEscaped()),
                       page);
    link_->setTextFormat(Qt::RichText);
    link_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link_, &QLabel::linkActivated, this, [] { UrlOpener::open(GitHub::tokenPage()); });
    column->addWidget(link_);
    token_ = new QLineEdit(page);
    token_->setEchoMode(QLineEdit::Password);
    token_->setPlaceholderText(QStringLiteral("ghp_…  o  github_pat_…"));
    connect(token_, &QLineEdit::textChanged, this, &GitHubAccountView::update);
    connect(token_, &QLineEdit::returnPressed, this, [this] {
        if (connect_->isEnabled())
            connectAccount();
    });
    column->addWidget(token_);
    error_ = new QLabel(page);
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    ViewStyle::setTextColor(error_, ViewStyle::named(ViewStyle::Named::red, palette()));
    column->addWidget(error_);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    spinner_ = new BusySpinner(14, page);
    row->addWidget(spinner_);
    connect_ = new QPushButton(L("Conectar"), page);
    connect_->setDefault(true);
    connect(connect_, &QPushButton::clicked, this, &GitHubAccountView::connectAccount);
    row->addWidget(connect_);
    column->addLayout(row);
    column->addStretch(1);
    return page;
}

void GitHubAccountView::connectAccount()
{
    busy_ = true;
    update();
    QPointer<GitHubAccountView> self(this);
    github_.signIn(token_->text(), [self](bool) {
        if (!self)
            return;
        self->busy_ = false;
        self->update();
    });
}

void GitHubAccountView::update()
{
    const std::optional<QString> &login = github_.login();
    stack_->setCurrentWidget(login ? signedIn_ : signedOut_);
    if (login) {
        name_->setText(ViewText::literalLine(github_.name().value_or(*login)));
        login_->setText(L("@%1").arg(ViewText::literalLine(*login)));
    }
    error_->setText(github_.error().value_or(QString()));
    error_->setVisible(github_.error().has_value());
    spinner_->setVisible(busy_);
    connect_->setEnabled(token_->text().size() >= minimumTokenLength && !busy_);
}
