/*
 * Finds the game's read-only files by trying a list of root folders in order, the first match
 * winning. Overlays go to the front of that list, ahead of the two roots set from the program's
 * own location. Reading goes through `PathOf`, while `List` walks all the roots and merges what it
 * finds.
 */
#include "base/files/AssetFiles.h"

#include "base/Error.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace vg {

namespace fs = std::filesystem;

AssetFiles::AssetFiles() {
    // A program at /opt/game/bin/run gives /opt/game/share/veilgate.
    const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/veilgate";
    _roots = {share / "assets", share};
    // Kept apart because an overlay takes over the front of `_roots`.
    _shipped = _roots.front();
}

void AssetFiles::AddOverlay(std::string folder) { _roots.insert(_roots.begin(), std::move(folder)); }

std::string AssetFiles::Read(std::string_view name) const {
    if (auto content = TryRead(name)) return *std::move(content);
    throw Error("The asset '{}' is missing", name);
}

std::optional<std::string> AssetFiles::TryRead(std::string_view name) const {
    std::ifstream file(PathOf(name).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file still yields an empty string, not `nullopt`.
    content << file.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> AssetFiles::PathOf(std::string_view name) const {
    // Names are built from ids in downloaded tables, and must not lead out of the game's own folders.
    if (name.find("..") != std::string_view::npos) return std::nullopt;
    for (const std::string& root : _roots) {
        std::string path = fmt::format("{}/{}", root, name);
        if (std::error_code ignored; fs::exists(path, ignored)) return path;
    }
    return std::nullopt;
}

std::string AssetFiles::ShippedPathOf(std::string_view name) const { return fmt::format("{}/{}", _shipped, name); }

std::vector<std::string> AssetFiles::List(std::string_view folder, std::string_view suffix) const {
    std::set<std::string> names;
    for (const std::string& root : _roots) {
        std::error_code absent;
        // A root without this folder gives an empty walk instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
            const std::string& path = entry.path().native();
            // Cuts the root and its slash, so a file found under two roots has one name in the
            // set.
            if (entry.is_regular_file() && path.ends_with(suffix)) names.insert(path.substr(root.size() + 1));
        }
    }
    return {names.begin(), names.end()};
}

} // namespace vg
