#include "engine/host/Host.h"

#include "base/text/PercentEncoding.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace vg {
namespace {

namespace fs = std::filesystem;

/// The pages that ship with the game open from its own folder; no other file does, whatever a link names.
bool IsShippedPage(const AssetFiles& assets, std::string_view url) {
    constexpr std::string_view Scheme = "file://";
    const auto pages = assets.PathOf("pages");
    if (!url.starts_with(Scheme) || !pages) return false;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(*pages, error);
    const fs::path target = fs::weakly_canonical(PercentDecode(url.substr(Scheme.size())), error);
    if (error || target.extension() != ".html" || !fs::is_regular_file(target, error)) return false;
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

} // namespace

bool Host::OpenLink(std::string_view url) {
    // Links come from remote settings and letters; other schemes could open files or start programs.
    const bool allowed = url.starts_with("https://") || url.starts_with("mailto:") || IsShippedPage(assets, url);
    return allowed && Launch(std::string(url));
}

void Host::Quit() {
    if (!std::exchange(_quitting, true)) OnQuitting.Emit();
}

} // namespace vg
