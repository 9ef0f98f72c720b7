#pragma once

namespace vg {

/// The time source has failed to tell the time, or kept the game waiting too long, and the game has no trusted time:
/// whatever waits for one before it decides what to show stops waiting.
struct TrustedTimeUnavailableEvent {};

} // namespace vg
