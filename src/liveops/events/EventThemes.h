#pragma once

#include "base/log/GameLogger.h"

#include <string_view>
#include <vector>

namespace vg {

/// The theme of exactly that key among an event's designer themes, or its default one with a warning that names the
/// registry.
template <class Theme>
const Theme& FindEventTheme(const std::vector<Theme>& themes, const Theme& defaultTheme, std::string_view key,
                            std::string_view registry) {
    for (const Theme& theme : themes)
        if (theme.themeKey == key) return theme;
    GameLogger::LogWarning("CONFIG", "[{}] Theme key '{}' not found, using default", registry, key);
    return defaultTheme;
}

} // namespace vg
