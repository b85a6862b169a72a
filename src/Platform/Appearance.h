#pragma once
// The application's light or dark look. Qt 6.4 has no colour-scheme query, so "follow the
// system" reads the lightness of the platform palette; forcing a look uses the Fusion style
// with a light or a dark palette.
#include <functional>

namespace Appearance {
enum class Look { System, Light, Dark };
void apply(Look look);
Look applied();
// True when the palette in force is dark (lightness of the window colour below one half).
bool effectiveIsDark();
// Calls `changed` each time the desktop turns from light to dark or back while the look
// follows the system (the application's palette changed), so that the editors and terminals
// re-read their theme as they do after a change of the setting; nullptr stops.
void onSystemChange(std::function<void()> changed);
}
