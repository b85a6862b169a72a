#include "App/MainToolbar.h"

#include "App/CommandRegistry.h"
#include "App/ToolbarCustomizer.h"
#include "Platform/Beep.h"
#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Views/Shared/SymbolImage.h"
#include "Views/Shared/ViewStyle.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

constexpr int fixedSpaceWidth = 12;

// The toolbar widget: tells when the palette changes, so the icons take the new colour.
class Bar : public QToolBar
{
public:
    using QToolBar::QToolBar;
    std::function<void()> paletteChanged;

protected:
    void changeEvent(QEvent *event) override
    {
        QToolBar::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && paletteChanged)
            paletteChanged();
    }
};

std::vector<MainToolbar::Item> makeItems()
{
    const struct {
        const char *id, *command, *icon, *label;
    } rows[] = {
        {"new", "file.new", "doc.badge.plus", QT_TRANSLATE_NOOP("ZudeZAR", "Nuevo")},
        {"open", "file.open", "folder", QT_TRANSLATE_NOOP("ZudeZAR", "Abrir")},
        {"save", "file.save", "square.and.arrow.down", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar")},
        {"saveAll", "file.saveAll", "square.and.arrow.down.on.square", QT_TRANSLATE_NOOP("ZudeZAR", "Guardar todo")},
        {"find", "find.find", "magnifyingglass", QT_TRANSLATE_NOOP("ZudeZAR", "Buscar")},
        {"replace", "find.replace", "arrow.left.arrow.right", QT_TRANSLATE_NOOP("ZudeZAR", "Reemplazar")},
        {"format", "format.document", "text.alignleft", QT_TRANSLATE_NOOP("ZudeZAR", "Formatear")},
        {"wrap", "view.wrap", "text.word.spacing", QT_TRANSLATE_NOOP("ZudeZAR", "Ajuste de línea")},
        {"invisibles", "view.invisibles", "paragraphsign", QT_TRANSLATE_NOOP("ZudeZAR", "Invisibles")},
        {"split", "view.split", "rectangle.split.2x1", QT_TRANSLATE_NOOP("ZudeZAR", "Dividir")},
        {"preview", "view.preview", "eye", QT_TRANSLATE_NOOP("ZudeZAR", "Vista previa")},
        {"run", "tools.run", "play", QT_TRANSLATE_NOOP("ZudeZAR", "Ejecutar")},
        {"browser", "tools.browser", "safari", QT_TRANSLATE_NOOP("ZudeZAR", "Navegador")},
        {"macroRec", "macro.record", "record.circle", QT_TRANSLATE_NOOP("ZudeZAR", "Grabar macro")},
        {"macroPlay", "macro.play", "play.circle", QT_TRANSLATE_NOOP("ZudeZAR", "Reproducir macro")},
        {"servers", "remote.sites", "server.rack", QT_TRANSLATE_NOOP("ZudeZAR", "Servidores")},
        {"terminal", "view.terminal", "terminal", QT_TRANSLATE_NOOP("ZudeZAR", "Terminal")},
        {"palette", "find.palette", "command", QT_TRANSLATE_NOOP("ZudeZAR", "Comandos")},
    };
    std::vector<MainToolbar::Item> items;
    for (const auto &r : rows)
        items.push_back({QString::fromLatin1(r.id), QString::fromLatin1(r.command), QString::fromLatin1(r.icon), L(r.label)});
    return items;
}

} // namespace

MainToolbar &MainToolbar::shared()
{
    static MainToolbar *toolbar = new MainToolbar(CommandRegistry::shared(), UserDefaults::standard());
    return *toolbar;
}

MainToolbar::MainToolbar(CommandRegistry &registry, UserDefaults &store, QObject *parent)
    : QObject(parent), registry_(registry), store_(store), items_(makeItems())
{
}

const MainToolbar::Item *MainToolbar::item(const QString &id) const
{
    for (const Item &i : items_)
        if (i.id == id)
            return &i;
    return nullptr;
}

const QStringList &MainToolbar::defaultArrangement()
{
    static const QStringList ids = {"new",     "open",     "save",       "saveAll", space,         "find",
                                    "replace", "format",   "wrap",       "invisibles", flexibleSpace, "split",
                                    "preview", "run",      "browser",    space,     "macroRec",    "macroPlay",
                                    space,     "servers",  "terminal",   "palette"};
    return ids;
}

QStringList MainToolbar::allowedItems() const
{
    QStringList ids;
    for (const Item &i : items_)
        ids << i.id;
    return ids << space << flexibleSpace;
}

QStringList MainToolbar::sanitized(const QStringList &ids, const std::vector<Item> &items)
{
    QStringList out;
    for (const QString &id : ids) {
        const bool isSpace = id == space || id == flexibleSpace;
        const bool known = isSpace || std::any_of(items.begin(), items.end(), [&](const Item &i) { return i.id == id; });
        if (known && (isSpace || !out.contains(id)))
            out << id;
    }
    return out;
}

QStringList MainToolbar::storedArrangement() const
{
    if (!store_.hasStoredValue(storeKey))
        return defaultArrangement();
    // An empty text: the user took every button away.
    if (const QVariant v = store_.object(storeKey); v.typeId() == QMetaType::QString && v.toString().isEmpty())
        return {};
    const QStringList stored = store_.stringList(storeKey);
    const QStringList known = sanitized(stored, items_);
    return known.isEmpty() ? defaultArrangement() : known;
}

QString MainToolbar::toolTip(const Item &item) const
{
    const AppCommand *command = registry_.find(item.command);
    const QString shortcut = command ? command->shortcutLabel() : QString();
    return shortcut.isEmpty() ? item.label : item.label + QStringLiteral("  (") + shortcut + QLatin1Char(')');
}

QToolBar *MainToolbar::install(QMainWindow *window)
{
    auto *bar = new Bar(window);
    bar->paletteChanged = [this] { refreshIcons(); };
    bar->setObjectName(storeKey);
    bar->setWindowTitle(L("Barra de herramientas"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(18, 18));
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint &at) {
        QMenu menu(bar);
        connect(menu.addAction(L("Personalizar barra de herramientas…")), &QAction::triggered, this, [this] { customize(); });
        menu.exec(bar->mapToGlobal(at));
    });
    window->addToolBar(Qt::TopToolBarArea, bar);
    bar_ = bar;
    arrangement_ = storedArrangement();
    rebuild();
    return bar;
}

void MainToolbar::setArrangement(const QStringList &ids)
{
    arrangement_ = sanitized(ids, items_);
    // The store writes an empty list as an invalid value, which reads back as nothing stored.
    store_.set(storeKey, arrangement_.isEmpty() ? QVariant(QString()) : QVariant(arrangement_));
    rebuild();
}

void MainToolbar::rebuild()
{
    if (!bar_)
        return;
    bar_->clear();
    for (const QString &id : arrangement_) {
        if (id == space || id == flexibleSpace) {
            auto *gap = new QWidget(bar_);
            if (id == space)
                gap->setFixedWidth(fixedSpaceWidth);
            else
                gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            gap->setObjectName(id);
            bar_->addWidget(gap);
            continue;
        }
        const Item *i = item(id);
        QAction *action = bar_->addAction(i->label);
        action->setObjectName(i->id);
        action->setData(i->id);
        action->setToolTip(toolTip(*i));
        connect(action, &QAction::triggered, this, [this, id] { run(id); });
    }
    refreshIcons();
}

void MainToolbar::refreshIcons()
{
    if (!bar_)
        return;
    const QColor colour = ViewStyle::primary(bar_->palette());
    for (QAction *action : bar_->actions())
        if (const Item *i = item(action->data().toString()))
            action->setIcon(SymbolImage::icon(i->icon, colour));
}

void MainToolbar::run(const QString &itemID)
{
    const Item *i = item(itemID);
    const AppCommand *command = i ? registry_.find(i->command) : nullptr;
    if (command && command->isEnabled())
        command->run();
    else
        Beep::play();
}

void MainToolbar::customize()
{
    std::vector<ToolbarCustomizer::Entry> offered;
    for (const Item &i : items_)
        offered.push_back({i.id, i.label});
    offered.push_back({space, L("Espacio fijo")});
    offered.push_back({flexibleSpace, L("Espacio flexible")});
    ToolbarCustomizer dialog(std::move(offered), arrangement_, defaultArrangement(), bar_ ? bar_->window() : nullptr);
    if (dialog.exec() == QDialog::Accepted)
        setArrangement(dialog.arrangement());
}
