#pragma once

#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "ui/widgets/Dropdown.h"

#include <algorithm>

namespace vg {

/// Offers the languages the game speaks. Its values are language codes.
class LanguageDropdown final : public DropdownController<std::string> {
public:
    static constexpr std::span<const LanguageOption> Supported = SupportedLanguages;

    explicit LanguageDropdown(Node& node) : DropdownController(node), _languages(Supported.begin(), Supported.end()) {
        ApplyLanguages();
    }

    /// Leaves out the languages whose texts are not shipped, once the texts are loaded; before that, lists them all.
    bool hideUnavailableLanguages = true;

    /// Rebuilds the options from the list, which leaves nothing selected.
    void ApplyLanguages() {
        _buffer.clear();
        for (const LanguageOption& language : _languages) {
            if (hideUnavailableLanguages && Loc::IsInitialized() && !IsShippedLocale(language.code)) continue;
            _buffer.push_back({std::string(language.code), std::string(language.displayName), language.flag});
        }
        SetOptions(_buffer);
    }

    void SetLanguages(std::span<const LanguageOption> languages) {
        _languages.assign(languages.begin(), languages.end());
        ApplyLanguages();
    }

    static bool IsShippedLocale(std::string_view code) {
        return std::ranges::find(Loc::AvailableLocaleCodes(), code) != Loc::AvailableLocaleCodes().end();
    }

private:
    std::vector<LanguageOption> _languages;
    std::vector<DropdownOption<std::string>> _buffer;
};

} // namespace vg
