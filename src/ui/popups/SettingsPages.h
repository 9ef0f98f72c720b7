#pragma once

#include <string>
#include <string_view>

namespace vg {

class AssetFiles;
class DataFolder;
class IDesktop;
struct ServiceAddresses;

/// A shipped page as it reads in a build with this support address. Without one it is left as it ships, saying that
/// the build has none; with one, the passages that say so are hidden, those that give it shown, and the address filled
/// into their `<a class="address"></a>`. `styleLink` takes the place of the page's own link to its style sheet.
std::string FillPage(std::string html, std::string_view supportAddress, std::string_view styleLink);

/// The pages that the settings and the consent banner open where services.json names no address of their own: the
/// privacy, terms and support pages that ship in `assets/pages/CODE/`, in the player's language or else in English.
/// With a support address set, each is written into the data folder with the address in it, and opened from there.
class SettingsPages {
public:
    struct Deps {
        const AssetFiles& assets;
        const ServiceAddresses& addresses;
        const DataFolder& folder;
        IDesktop& desktop;
    };
    explicit SettingsPages(Deps deps);

    /// `address`, or else a link to the page of that name ("privacy", "terms", "support"); empty when there is
    /// neither.
    std::string Link(const std::string& address, std::string_view page) const;

private:
    std::string WriteFilled(const std::string& shipped, std::string_view language, std::string_view page) const;

    Deps _deps;
};

} // namespace vg
