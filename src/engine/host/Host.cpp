#include "engine/host/Host.h"

#include "base/text/PercentEncoding.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace vg {
namespace {

namespace fs = std::filesystem;

/// A page of the game's own folder of pages, or of one that it writes pages into; no other file opens, whatever a
/// link names.
bool IsOwnPage(const std::vector<std::string>& folders, std::string_view url) {
    constexpr std::string_view Scheme = "file://";
    if (!url.starts_with(Scheme)) return false;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(PercentDecode(url.substr(Scheme.size())), error);
    if (error || target.extension() != ".html" || !fs::is_regular_file(target, error)) return false;
    return std::ranges::any_of(folders, [&target](const std::string& folder) {
        std::error_code missing;
        const fs::path root = fs::weakly_canonical(folder, missing);
        return !folder.empty() && !missing &&
               std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
    });
}

} // namespace

bool Host::OpenLink(std::string_view url) {
    // Links come from remote settings and letters; other schemes could open files or start programs.
    std::vector<std::string> pages = _writtenPages;
    if (const auto shipped = assets.PathOf("pages")) pages.push_back(*shipped);
    const bool allowed = url.starts_with("https://") || url.starts_with("mailto:") || IsOwnPage(pages, url);
    return allowed && Launch(std::string(url));
}

void Host::TrustPages(std::string folder) {
    // Each start of the game names the same folder again.
    if (std::ranges::find(_writtenPages, folder) == _writtenPages.end()) _writtenPages.push_back(std::move(folder));
}

void Host::Quit() {
    if (!std::exchange(_quitting, true)) OnQuitting.Emit();
}

} // namespace vg
