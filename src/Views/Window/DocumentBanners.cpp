#include "Views/Window/DocumentBanners.h"

#include "Editor/EditorDocument.h"
#include "Platform/SafeFile.h"
#include "Platform/Localization.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"
#include "Views/Shared/ViewText.h"
#include "Workspace/WindowServices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One strip: the tint at 10 % behind it and a divider along its bottom edge.
class Banner : public QWidget
{
public:
    Banner(QString symbol, bool warning, QWidget *parent) : QWidget(parent), symbol_(std::move(symbol)), warning_(warning) {}

    QLabel *icon = nullptr;

    QColor tint() const
    {
        return warning_ ? ViewStyle::named(ViewStyle::Named::orange, palette()) : ViewStyle::secondary(palette());
    }

    void applyColors()
    {
        if (icon)
            icon->setPixmap(SymbolImage::pixmap(symbol_, tint(), 14, devicePixelRatioF()));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), ViewStyle::withOpacity(tint(), 0.10));
        p.fillRect(QRect(0, height() - 1, width(), 1), ViewStyle::separator(palette()));
    }

    void changeEvent(QEvent *event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            applyColors();
    }

private:
    QString symbol_;
    bool warning_;
};

}

DocumentBanners::DocumentBanners(const std::shared_ptr<EditorDocument> &document, WindowServices &services, QWidget *parent)
    : QWidget(parent), document_(document), services_(services)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    change_ = makeBanner(QStringLiteral("exclamationmark.triangle.fill"), true, &changeMessage_,
                         {L("Recargar"), L("Comparar"), L("Ignorar")});
    QLabel *readOnlyMessage = nullptr;
    readOnly_ = makeBanner(QStringLiteral("lock.fill"), false, &readOnlyMessage, {L("Permitir edición")});
    readOnlyMessage->setText(L("Solo lectura"));
    layout->addWidget(change_);
    layout->addWidget(readOnly_);

    connect(button(L("Recargar")), &QPushButton::clicked, this, &DocumentBanners::reload);
    connect(button(L("Comparar")), &QPushButton::clicked, this, &DocumentBanners::compare);
    connect(button(L("Ignorar")), &QPushButton::clicked, this, &DocumentBanners::ignore);
    connect(button(L("Permitir edición")), &QPushButton::clicked, this, &DocumentBanners::allowEditing);
    button(L("Comparar"))->setEnabled(bool(services_.compare));

    EditorDocument *doc = document.get();
    for (auto signal : {&EditorDocument::originChanged, &EditorDocument::untitledNumberChanged})
        connect(doc, signal, this, &DocumentBanners::refresh);
    connect(doc, &EditorDocument::externalChangeChanged, this, &DocumentBanners::refresh);
    connect(doc, &EditorDocument::readOnlyChanged, this, &DocumentBanners::refresh);
    refresh();
}

QWidget *DocumentBanners::makeBanner(const QString &symbol, bool warning, QLabel **message, const QStringList &buttons)
{
    auto *banner = new Banner(symbol, warning, this);
    auto *row = new QHBoxLayout(banner);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(8);
    banner->icon = new QLabel(banner);
    row->addWidget(banner->icon);
    *message = new QLabel(banner);
    (*message)->setTextFormat(Qt::PlainText);
    (*message)->setFont(ViewStyle::font(ViewStyle::TextStyle::callout));
    (*message)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(*message, 1);
    for (const QString &title : buttons) {
        auto *b = new QPushButton(title, banner);
        b->setObjectName(title);
        b->setFont(ViewStyle::font(ViewStyle::TextStyle::subheadline));
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    }
    banner->applyColors();
    return banner;
}

QPushButton *DocumentBanners::button(const QString &title) const
{
    return findChild<QPushButton *>(title);
}

void DocumentBanners::refresh()
{
    const auto doc = document_.lock();
    const bool changed = doc && doc->externalChange();
    const bool readOnly = doc && doc->readOnly();
    if (doc)
        changeMessage_->setText(L("%1 cambió en disco.").arg(ViewText::isolated(ViewText::literalLine(doc->title()))));
    change_->setVisible(changed);
    readOnly_->setVisible(readOnly);
    setVisible(changed || readOnly);
}

void DocumentBanners::reload()
{
    // The document refuses anything but a readable regular file of a size it can open, and
    // then changes nothing: the banner stays.
    if (const auto doc = document_.lock())
        doc->reloadFromDisk();
}

void DocumentBanners::compare()
{
    const auto doc = document_.lock();
    if (!doc || !services_.compare)
        return;
    const auto path = doc->fileURL();
    if (!path)
        return;
    // Read as the document itself reads back: a pipe, device or huge file in its place is
    // unreadable, so nothing happens and the banner stays.
    const SafeFile::ReadResult read = SafeFile::read(*path);
    if (!read.ok())
        return;
    const DecodedText disk = TextCodec::decode(read.bytes);
    services_.compare(disk.text, L("En disco"), doc->text(), L("Editor"));
}

void DocumentBanners::ignore()
{
    const auto doc = document_.lock();
    if (!doc)
        return;
    doc->setExternalChange(false);
    const auto path = doc->fileURL();
    doc->setFileModificationDate(path ? EditorDocument::modificationDate(*path) : std::nullopt);
}

void DocumentBanners::allowEditing()
{
    if (const auto doc = document_.lock())
        doc->setReadOnly(false);
}
