#include "engine/host/Host.h"

#include <utility>

namespace vg {

bool Host::OpenLink(std::string_view url) {
    // Links come from remote settings and letters; other schemes could open files or start programs.
    return (url.starts_with("https://") || url.starts_with("mailto:")) && Launch(std::string(url));
}

void Host::Quit() {
    if (!std::exchange(_quitting, true)) OnQuitting.Emit();
}

} // namespace vg
