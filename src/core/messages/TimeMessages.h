#pragma once

namespace vg {

/// The time source has failed to tell the time, or kept the game waiting too long, and the game has no trusted time:
/// whatever waits for one before it decides what to show stops waiting.
struct TrustedTimeUnavailableEvent {};

/// A trusted answer has moved the game's time further than its own counting could tell, as after a reboot that the
/// source was out of reach for: what read a server's day or week at the earlier time reads it again.
struct GameTimeMovedEvent {};

/// A trusted answer has put the game's time back, behind times that the game stored while it held the later one: what
/// keeps such times puts them back to now (see PullBack), so that nothing waits for the time that was let go of. It
/// comes before the `GameTimeMovedEvent` of the same answer.
struct GameTimeWentBackEvent {};

} // namespace vg
