#pragma once
// The settings window: one for the whole run, made on the first show. Closing it only hides
// it, so the next show brings back the same tab, scroll positions and fields.
class QWidget;

namespace SettingsWindow {
// Shows, raises and activates the window (made on the first call, 640 × 560 and centred).
void show();
// The window once made, else nullptr.
QWidget *window();
}
