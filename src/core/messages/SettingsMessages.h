#pragma once

// The player's switches. A screen stores the new value under its key (1 on, also when absent; 0 off) and then
// publishes the matching event.

namespace vg {

namespace SettingsKeys {
inline constexpr const char* Music = "Settings_Music";
inline constexpr const char* Sound = "Settings_Sound";
inline constexpr const char* Haptics = "Settings_Haptics";
inline constexpr const char* Notifications = "Settings_Notifications";
/// Off when absent, and has no event: effects read it as they play.
inline constexpr const char* ReducedVfx = "Settings_ReducedVfx";
} // namespace SettingsKeys

/// The player turned the music on or off in the settings; the audio follows at once.
struct SetMusicEnabledEvent {
    bool enabled = true;
};

struct SetSfxEnabledEvent {
    bool enabled = true;
};

struct SetHapticsEnabledEvent {
    bool enabled = true;
};

struct SetNotificationsEnabledEvent {
    bool enabled = true;
};

} // namespace vg
