#include "Views/Remote/SiteManagerWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "Platform/Localization.h"
#include "Platform/UserDefaults.h"
#include "Remote/RemoteSiteStore.h"
#include "Remote/SiteManagerModel.h"
#include "Views/Remote/SiteManagerView.h"
#include "Views/Shared/WindowKeys.h"

namespace {

const QString geometryKey = QStringLiteral("ZudeZARSiteManager");

// Hides on close and remembers where it was.
class SiteManagerFrame : public QWidget
{
public:
    SiteManagerFrame() : QWidget(nullptr, Qt::Window) {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        UserDefaults::standard().set(geometryKey, saveGeometry());
        event->ignore();
        hide();
    }
};

QWidget *frame = nullptr;
std::function<void(const QUuid &)> opener;

}

SiteManagerModel &SiteManagerWindow::model()
{
    // Lives for the rest of the run.
    static SiteManagerModel *model = new SiteManagerModel(RemoteSiteStore::shared());
    return *model;
}

QWidget *SiteManagerWindow::window()
{
    return frame;
}

void SiteManagerWindow::setSiteOpener(std::function<void(const QUuid &)> open)
{
    opener = std::move(open);
}

const std::function<void(const QUuid &)> &SiteManagerWindow::siteOpener()
{
    return opener;
}

void SiteManagerWindow::show(bool newSite, const std::optional<QUuid> &select)
{
    SiteManagerModel &m = model();
    if (!frame) {
        auto *w = new SiteManagerFrame;
        w->setWindowTitle(L("Servidores"));
        auto *layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new SiteManagerView(m));
        // Escape and the quit ask about the record's edits; the close button only hides,
        // keeping them for the next show.
        WindowKeys::install(w, {}, SiteManagerView::editsForm(m));
        w->resize(820, 560);
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect rect(QPoint(), w->size());
            rect.moveCenter(screen->availableGeometry().center());
            w->move(rect.topLeft());
        }
        if (const QVariant saved = UserDefaults::standard().object(geometryKey); saved.canConvert<QByteArray>())
            w->restoreGeometry(saved.toByteArray());
        frame = w;
    }
    if (newSite) {
        m.newSite();
    } else if (select) {
        m.setSelectedID(select);
        m.loadSelected();
    } else if (!m.selectedID() && !m.hasEdits()) {
        // (A new record the user has edited stays: the close kept it for this show.)
        const auto &sites = m.store().sites();
        m.setSelectedID(sites.isEmpty() ? std::nullopt : std::optional<QUuid>(sites.first().id));
        m.loadSelected();
    }
    frame->show();
    frame->raise();
    frame->activateWindow();
}
