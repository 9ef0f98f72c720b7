#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The read-only files that ship with the game, by names such as "art/icons/coin.svg". What the build makes from
/// them is named "baked/...".
class AssetFiles final {
public:
    /// Finds them beside the running program.
    AssetFiles();

    /// Looks in `folder` before the shipped files, so that a test can stand in for some of them.
    void AddOverlay(std::string folder);

    /// Throws when the file is absent.
    std::string Read(std::string_view name) const;
    std::optional<std::string> TryRead(std::string_view name) const;
    /// Where a file or folder is on the disk, if it exists.
    std::optional<std::string> PathOf(std::string_view name) const;
    /// Where a file of that name stands among the files shipped with the game, whether or not it is there.
    std::string ShippedPathOf(std::string_view name) const;
    bool Exists(std::string_view name) const { return PathOf(name).has_value(); }
    /// The sorted names of all files below `folder` that end in `suffix`.
    std::vector<std::string> List(std::string_view folder, std::string_view suffix = {}) const;

private:
    std::vector<std::string> _roots;
    std::string _shipped;
};

} // namespace vg
