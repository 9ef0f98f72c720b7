/*
 * Builds lookup tables from ids and names to the device's sounds, once, in the constructor. The
 * enum tables derive each file name from a folder and the enum value's name, while the feature
 * tables use the names that the features list. Afterwards the getters only read the maps. The
 * pointers are borrowed from the device and never deleted here.
 */
#include "core/audio/SoundConfig.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/audio/FeatureSounds.h"
#include "engine/audio/AudioDevice.h"

namespace vg {
namespace {

template <class Id>
std::map<Id, const Sound*> FindAll(AudioDevice& device, std::string_view folder, std::string_view kind) {
    std::map<Id, const Sound*> sounds;
    // Renaming an enum value also changes the file that is looked for, so the two must be renamed
    // together.
    for (const Id id : EnumValues<Id>) {
        if (const Sound* sound = device.Find(fmt::format("{}/{}", folder, EnumName(id))))
            sounds[id] = sound;
        else
            GameLogger::LogWarning("AUDIO", "Missing audio clip for {0}: {1}", kind, EnumName(id));
    }
    return sounds;
}

// Sounds that were not found never enter the map, so null is the one sign of a missing sound.
template <class Id> const Sound* Lookup(const std::map<Id, const Sound*>& sounds, Id id) {
    const auto entry = sounds.find(id);
    return entry == sounds.end() ? nullptr : entry->second;
}

template <class Feature>
std::map<std::string, const Sound*, std::less<>> FindNamed(AudioDevice& device, std::span<Feature* const> features) {
    std::map<std::string, const Sound*, std::less<>> sounds;
    for (const Feature* feature : features) {
        for (const std::string_view name : feature->Names()) {
            // Here the name is the whole path, with no folder put in front. A name listed by two
            // features stays a single entry.
            if (const Sound* sound = device.Find(name))
                sounds.emplace(name, sound);
            else
                GameLogger::LogWarning("AUDIO", "Missing audio clip for a feature: {0}", name);
        }
    }
    return sounds;
}

// `std::less<>` lets `find` compare a `string_view` directly, without building a `std::string` for
// each sound played.
const Sound* LookupNamed(const std::map<std::string, const Sound*, std::less<>>& sounds, std::string_view name) {
    const auto entry = sounds.find(name);
    return entry == sounds.end() ? nullptr : entry->second;
}

} // namespace

SoundConfig::SoundConfig(AudioDevice& device, std::span<IFeatureSounds* const> features,
                         std::span<IFeatureMusic* const> music)
    : _soundEffects(FindAll<SfxId>(device, "sfx", "SFX")),
      _uiSoundEffects(FindAll<UiSfxId>(device, "ui", "UI SFX")),
      _musicTracks(FindAll<MusicId>(device, "music", "Music")),
      _featureSounds(FindNamed(device, features)),
      _featureMusic(FindNamed(device, music)) {}

const Sound* SoundConfig::GetSfx(SfxId id) const { return Lookup(_soundEffects, id); }
const Sound* SoundConfig::GetUiSfx(UiSfxId id) const { return Lookup(_uiSoundEffects, id); }
const Sound* SoundConfig::GetMusic(MusicId id) const { return Lookup(_musicTracks, id); }

const Sound* SoundConfig::GetFeatureSfx(std::string_view name) const { return LookupNamed(_featureSounds, name); }
const Sound* SoundConfig::GetFeatureMusic(std::string_view name) const { return LookupNamed(_featureMusic, name); }

} // namespace vg
