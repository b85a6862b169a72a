#pragma once
// The values each numeric setting may take: what the settings window offers, what the zoom
// commands stay within, and what is taken from the settings file (anything else there reads
// as the setting's default). One table, so the three cannot drift apart.
#include <QLatin1StringView>

struct SettingRange {
    QLatin1StringView key;
    double low;
    double high;
};

namespace SettingRanges {
inline constexpr SettingRange fontSize{QLatin1StringView("fontSize"), 8, 40};
inline constexpr SettingRange lineSpacing{QLatin1StringView("lineSpacing"), 1, 2};
inline constexpr SettingRange tabWidth{QLatin1StringView("tabWidth"), 1, 12};
inline constexpr SettingRange columnGuide{QLatin1StringView("columnGuide"), 0, 200};
inline constexpr SettingRange terminalFontSize{QLatin1StringView("terminalFontSize"), 9, 24};
inline constexpr SettingRange all[] = {fontSize, lineSpacing, tabWidth, columnGuide, terminalFontSize};
}
