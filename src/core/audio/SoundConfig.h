#pragma once

#include "core/enums/SoundIds.h"

#include <map>

namespace vg {

class AudioDevice;
class Sound;

/// The baked sound of each id: `SfxId::Win` is "sfx/Win", and likewise under "ui/" and "music/".
class SoundConfig final {
public:
    /// Looks every id up once, so that playing costs no search. An id without a sound is warned of and left out.
    explicit SoundConfig(AudioDevice& device);

    /// Null for an id without a sound.
    const Sound* GetSfx(SfxId id) const;
    const Sound* GetUiSfx(UiSfxId id) const;
    const Sound* GetMusic(MusicId id) const;

private:
    std::map<SfxId, const Sound*> _soundEffects;
    std::map<UiSfxId, const Sound*> _uiSoundEffects;
    std::map<MusicId, const Sound*> _musicTracks;
};

} // namespace vg
