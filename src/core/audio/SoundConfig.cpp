#include "core/audio/SoundConfig.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "engine/audio/AudioDevice.h"

namespace vg {
namespace {

template <class Id>
std::map<Id, const Sound*> FindAll(AudioDevice& device, std::string_view folder, std::string_view kind) {
    std::map<Id, const Sound*> sounds;
    for (const Id id : EnumValues<Id>) {
        if (const Sound* sound = device.Find(fmt::format("{}/{}", folder, EnumName(id))))
            sounds[id] = sound;
        else
            GameLogger::LogWarning("AUDIO", "Missing audio clip for {0}: {1}", kind, EnumName(id));
    }
    return sounds;
}

template <class Id> const Sound* Lookup(const std::map<Id, const Sound*>& sounds, Id id) {
    const auto entry = sounds.find(id);
    return entry == sounds.end() ? nullptr : entry->second;
}

} // namespace

SoundConfig::SoundConfig(AudioDevice& device)
    : _soundEffects(FindAll<SfxId>(device, "sfx", "SFX")),
      _uiSoundEffects(FindAll<UiSfxId>(device, "ui", "UI SFX")),
      _musicTracks(FindAll<MusicId>(device, "music", "Music")) {}

const Sound* SoundConfig::GetSfx(SfxId id) const { return Lookup(_soundEffects, id); }
const Sound* SoundConfig::GetUiSfx(UiSfxId id) const { return Lookup(_uiSoundEffects, id); }
const Sound* SoundConfig::GetMusic(MusicId id) const { return Lookup(_musicTracks, id); }

} // namespace vg
