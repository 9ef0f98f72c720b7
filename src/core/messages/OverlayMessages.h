#pragma once

#include <optional>
#include <string>

namespace vg {

/// Shows a short toast.
struct ShowGlobalInfoCommand {
    std::string text;
    /// Seconds; the toast's own default when absent.
    std::optional<float> duration = std::nullopt;
};

/// Covers the screen with a spinner that takes every tap, until `HideBlockingLoadingCommand`.
struct ShowBlockingLoadingCommand {};
struct HideBlockingLoadingCommand {};

/// Puts the splash cover up, as before a restart.
struct ShowSplashCommand {};

} // namespace vg
