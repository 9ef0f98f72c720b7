#pragma once

#include "core/enums/SoundIds.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class AudioDevice;
class IFeatureMusic;
class IFeatureSounds;
class Sound;

/// The baked sound of each id: `SfxId::Win` is "sfx/Win", and likewise under "ui/" and "music/"; and the sounds that
/// features register, and the tracks, by their files' names.
class SoundConfig final {
public:
    /// Looks every id and every registered name up once, so that playing costs no search in the files. One without a
    /// sound is warned of and left out.
    SoundConfig(AudioDevice& device, std::span<IFeatureSounds* const> features, std::span<IFeatureMusic* const> music);

    /// Null for an id without a sound.
    const Sound* GetSfx(SfxId id) const;
    const Sound* GetUiSfx(UiSfxId id) const;
    const Sound* GetMusic(MusicId id) const;
    /// Null for a name that no feature registered, or that has no sound.
    const Sound* GetFeatureSfx(std::string_view name) const;
    /// Null for a track that no feature registered, or that has no sound.
    const Sound* GetFeatureMusic(std::string_view name) const;

private:
    std::map<SfxId, const Sound*> _soundEffects;
    std::map<UiSfxId, const Sound*> _uiSoundEffects;
    std::map<MusicId, const Sound*> _musicTracks;
    std::map<std::string, const Sound*, std::less<>> _featureSounds;
    std::map<std::string, const Sound*, std::less<>> _featureMusic;
};

} // namespace vg
