#pragma once

#include "core/enums/SoundIds.h"

#include <string_view>

// Nothing calls the audio manager: whoever wants a sound publishes one of these.

namespace vg {

namespace AudioConstants {
inline constexpr float MusicDefault = 0.7f;
inline constexpr float MusicDucked = 0.3f;
inline constexpr float SfxDefault = 1.0f;
inline constexpr float SfxMedium = 0.4f;
inline constexpr float SfxQuiet = 0.2f;
inline constexpr float SfxVeryQuiet = 0.1f;
} // namespace AudioConstants

/// Does nothing if that track is already playing.
struct PlayMusicEvent {
    MusicId musicId{};
    float volume = AudioConstants::MusicDefault;
};

/// One of the tracks that a feature registers (`AddFeatureMusic`), by the name of its file, such as "music/Lagoon".
/// Does nothing if that track is already playing.
struct PlayFeatureMusicEvent {
    std::string_view name;
    float volume = AudioConstants::MusicDefault;
};

struct PlaySfxEvent {
    SfxId sfxId{};
    float volume = AudioConstants::SfxDefault;
};

/// One of the sounds that a feature registers (`AddFeatureSounds`), by the name of its file, such as "sfx/Chime".
struct PlayFeatureSfxEvent {
    std::string_view name;
    float volume = AudioConstants::SfxDefault;
};

struct PlayUiSfxEvent {
    UiSfxId uiSfxId{};
    float volume = AudioConstants::SfxDefault;
};

/// Replaces the loop that is playing, if any.
struct StartLoopingUiSfxEvent {
    UiSfxId uiSfxId{};
    float volume = AudioConstants::SfxDefault;
};

struct StopLoopingUiSfxEvent {};

/// Applies to the track that is playing, and is dropped when none is.
struct SetMusicVolumeEvent {
    float volume = AudioConstants::MusicDucked;
};

struct RestoreMusicVolumeEvent {};

} // namespace vg
