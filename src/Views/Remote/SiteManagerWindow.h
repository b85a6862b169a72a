#pragma once
// The site manager: one window and one model for the whole run, made on the first show.
// Closing the window only hides it, so the next show brings back the same selection, record
// and unsaved edits (a new record's too); Escape and the quit ask about those edits first
// (WindowKeys), and never save a record that could not connect. Also the two commands
// that import sites in bulk. Main thread only.
#include <QUuid>

#include <functional>
#include <optional>

class QWidget;
class SiteManagerModel;

namespace SiteManagerWindow {

// Shows and raises the window: a new record when `newSite`, else the site `select` (no
// question about unsaved edits), else the first stored site when nothing is selected yet and
// the record holds no edits.
void show(bool newSite, const std::optional<QUuid> &select);
// The window once made, else nullptr.
QWidget *window();
// The one model (made on first use over the shared site store).
SiteManagerModel &model();

// Shows a stored site in the remote sidebar's tree, connecting first ("Conectar").
void setSiteOpener(std::function<void(const QUuid &siteID)> opener);
const std::function<void(const QUuid &siteID)> &siteOpener();

// Adds the hosts of ~/.ssh/config the store does not hold yet, then reports.
void importSSHConfig();
// Asks for a FileZilla "sitemanager.xml" and adds its servers, then reports.
void importFileZilla();

}
