#include "Views/Window/DocStatus.h"

#include "Editor/EditorDocument.h"
#include "Platform/LiteralText.h"
#include "Platform/Localization.h"
#include "Syntax/Languages.h"
#include "Views/Shared/BusySpinner.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Window/StatusButton.h"
#include "Views/Window/StatusText.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/SecondaryText.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

// ---- DocStatusLeft

DocStatusLeft::DocStatusLeft(const std::shared_ptr<EditorDocument> &document, QWidget *parent)
    : QWidget(parent), document_(document)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    spinner_ = new BusySpinner(10, this);
    // A long job on the text (a replace all, a sort) can be stopped from here.
    stop_ = new StatusButton(this);
    stop_->setSymbol(QStringLiteral("stop.circle"));
    stop_->setToolTip(L("Detener"));
    stop_->setAccessibleName(L("Detener"));
    connect(stop_, &QAbstractButton::clicked, this, [this] {
        if (const auto doc = document_.lock())
            doc->stopStatus();
    });
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText);
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    icon_ = new QLabel(this);
    icon_->setFixedSize(12, 12);
    path_ = new ElidedLabel(Qt::ElideLeft, this);
    row->addWidget(spinner_);
    row->addWidget(stop_);
    row->addWidget(status_, 1);
    row->addWidget(icon_);
    row->addWidget(path_, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    EditorDocument *doc = document.get();
    for (auto signal : {&EditorDocument::statusChanged, &EditorDocument::originChanged, &EditorDocument::untitledNumberChanged})
        connect(doc, signal, this, &DocStatusLeft::refresh);
    refresh();
}

void DocStatusLeft::refresh()
{
    const auto doc = document_.lock();
    if (!doc)
        return;
    const QPalette &pal = palette();
    const bool hasStatus = doc->status().has_value();
    spinner_->setVisible(hasStatus && doc->statusBusy());
    stop_->setVisible(hasStatus && doc->statusBusy() && doc->canStopStatus());
    status_->setVisible(hasStatus);
    icon_->setVisible(!hasStatus);
    path_->setVisible(!hasStatus);
    if (hasStatus) {
        status_->setText(LiteralText::messageLine(*doc->status()));
        ViewStyle::setTextColor(status_, doc->statusIsError() ? ViewStyle::named(ViewStyle::Named::red, pal) : ViewStyle::secondary(pal));
        return;
    }
    symbol_ = doc->remote() ? QStringLiteral("network") : QStringLiteral("doc");
    icon_->setPixmap(SymbolImage::pixmap(symbol_, ViewStyle::secondary(pal), 12, devicePixelRatioF()));
    path_->setColor(ViewStyle::secondary(pal));
    path_->setText(doc->pathDescription());
}

void DocStatusLeft::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refresh();
}

// ---- DocStatusRight

DocStatusRight::DocStatusRight(Workspace &workspace, WindowServices &services,
                               const std::shared_ptr<EditorDocument> &document, QWidget *parent)
    : QWidget(parent), workspace_(workspace), document_(document), observer_(QUuid::createUuid())
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(14);

    caret_ = new StatusButton(this);
    caret_->setObjectName(QStringLiteral("caret"));
    caret_->setToolTip(L("Ir a la línea (%1)").arg(ViewText::shortcut("Ctrl+L")));
    caret_->setEnabled(bool(services.makeGoToLine));
    connect(caret_, &QAbstractButton::clicked, this, [this] { workspace_.setShowGoToLine(true); });
    lines_ = new QLabel(this);
    lines_->setTextFormat(Qt::PlainText);
    indentation_ = new StatusButton(this);
    encoding_ = new StatusButton(this);
    encoding_->setToolTip(L("Codificación (convertir al guardar)"));
    lineEnding_ = new StatusButton(this);
    lineEnding_->setToolTip(L("Fin de línea"));
    language_ = new StatusButton(this);
    language_->setToolTip(L("Lenguaje"));
    for (QWidget *w : std::initializer_list<QWidget *>{caret_, lines_, indentation_, encoding_, lineEnding_, language_})
        row->addWidget(w);

    // The menus read the document when they open; the bar only keeps their labels current.
    indentation_->setMenuFiller([this](QMenu &menu) {
        const auto doc = document_.lock();
        if (!doc)
            return;
        QAction *tabs = menu.addAction(L("Usar tabulaciones"));
        connect(tabs, &QAction::triggered, this, [weak = document_] {
            if (const auto d = weak.lock()) {
                d->setIndentWithTabs(true);
                d->refreshBaseAttributes();
            }
        });
        for (int width : {2, 4, 8}) {
            QAction *spaces = menu.addAction(L("%1 espacios").arg(width));
            connect(spaces, &QAction::triggered, this, [weak = document_, width] {
                if (const auto d = weak.lock()) {
                    d->setIndentWithTabs(false);
                    d->setIndentWidth(width);
                    d->refreshBaseAttributes();
                }
            });
        }
        menu.addSeparator();
        QAction *detect = menu.addAction(L("Detectar a partir del contenido"));
        connect(detect, &QAction::triggered, this, [weak = document_] {
            if (const auto d = weak.lock()) {
                d->detectIndentation(d->text());
                d->refreshBaseAttributes();
            }
        });
    });
    encoding_->setMenuFiller([this](QMenu &menu) {
        const auto doc = document_.lock();
        if (!doc)
            return;
        for (const TextEncodingOption &option : TextEncodingOption::all()) {
            QAction *a = menu.addAction(StatusText::entry(option.name, option.id == doc->encoding().id));
            connect(a, &QAction::triggered, this, [this, weak = document_, option] {
                if (const auto d = weak.lock())
                    workspace_.convert(*d, option);
            });
        }
    });
    lineEnding_->setMenuFiller([this](QMenu &menu) {
        const auto doc = document_.lock();
        if (!doc)
            return;
        for (LineEnding ending : LineEndings::allCases) {
            QAction *a = menu.addAction(StatusText::entry(LineEndings::longLabel(ending), ending == doc->lineEnding()));
            connect(a, &QAction::triggered, this, [this, weak = document_, ending] {
                if (const auto d = weak.lock())
                    workspace_.setLineEnding(*d, ending);
            });
        }
    });
    language_->setMenuFiller([this](QMenu &menu) {
        const auto doc = document_.lock();
        if (!doc)
            return;
        for (const Language *language : StatusText::languagesByName()) {
            QAction *a = menu.addAction(StatusText::entry(language->displayName(), language->id == doc->language().id));
            connect(a, &QAction::triggered, this, [weak = document_, language] {
                // The highlighter follows the language and the symbol list is rebuilt on its
                // next request; the text is not edited.
                if (const auto d = weak.lock())
                    d->setLanguage(*language);
            });
        }
    });

    EditorDocument *doc = document.get();
    connect(doc, &EditorDocument::indentationChanged, this, &DocStatusRight::updateIndentation);
    connect(doc, &EditorDocument::encodingChanged, this, &DocStatusRight::updateEncoding);
    connect(doc, &EditorDocument::lineEndingChanged, this, &DocStatusRight::updateLineEnding);
    connect(doc, &EditorDocument::languageChanged, this, &DocStatusRight::updateLanguage);
    doc->addEditObserver(observer_, [this](TextRange, qint64) { updateLineCount(); });

    updateCaret();
    updateLineCount();
    updateIndentation();
    updateEncoding();
    updateLineEnding();
    updateLanguage();
    applyColors();
}

DocStatusRight::~DocStatusRight()
{
    if (const auto doc = document_.lock())
        doc->removeEditObserver(observer_);
}

void DocStatusRight::updateCaret()
{
    caret_->setLabel(StatusText::caret(workspace_.cursor()));
}

void DocStatusRight::updateLineCount()
{
    if (const auto doc = document_.lock()) {
        const QString text = StatusText::lineCount(doc->lines().count());
        if (text != lines_->text())
            lines_->setText(text);
    }
}

void DocStatusRight::updateIndentation()
{
    if (const auto doc = document_.lock())
        indentation_->setLabel(StatusText::indentation(doc->indentWithTabs(), doc->indentWidth()));
}

void DocStatusRight::updateEncoding()
{
    if (const auto doc = document_.lock())
        encoding_->setLabel(StatusText::encodingLabel(doc->encoding().name));
}

void DocStatusRight::updateLineEnding()
{
    if (const auto doc = document_.lock())
        lineEnding_->setLabel(LineEndings::label(doc->lineEnding()));
}

void DocStatusRight::updateLanguage()
{
    if (const auto doc = document_.lock())
        language_->setLabel(doc->language().displayName());
}

void DocStatusRight::applyColors()
{
    ViewStyle::setSecondaryTextColor(lines_);
}

void DocStatusRight::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}
