#pragma once

#include "core/text/LocalizationService.h"
#include "ui/widgets/Dropdown.h"

namespace vg {

/// Offers the languages whose texts are shipped. Its values are language codes.
class LanguageDropdown final : public DropdownController<std::string> {
public:
    struct Deps {
        const LocalizationService& localization;
    };
    LanguageDropdown(Node& node, Deps deps) : DropdownController(node) {
        SetLanguages(deps.localization.AvailableLanguages());
    }

    void SetLanguages(std::span<const LanguageOption> languages) {
        std::vector<DropdownOption<std::string>> options;
        for (const LanguageOption& language : languages)
            options.push_back({std::string(language.code), std::string(language.displayName), language.flag});
        SetOptions(std::move(options));
    }
};

} // namespace vg
