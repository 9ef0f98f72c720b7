/*
 * Turns audio messages into calls on sound channels. Each handler looks its sound up in
 * `SoundConfig`, then plays it on one of two effect pools, the music channel or the loop channel.
 * The two switches start from the stored settings and change by message. Music requests are
 * remembered while music is off, whereas effects requested while sound is off are dropped.
 */
#include "core/audio/AudioManager.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"

namespace vg {
namespace {

bool Found(const Sound* sound, std::string_view kind, std::string_view name) {
    if (!sound) GameLogger::LogError("AUDIO", "{0} not found: {1}", kind, name);
    return sound != nullptr;
}

bool Found(const Sound* sound, std::string_view kind, auto id) { return Found(sound, kind, EnumName(id)); }

} // namespace

// Subscribes once per message type; the type of the argument picks the matching `On` overload. A
// new message needs both an overload and an entry in the constructor's list.
template <class... Messages> void AudioManager::Route(Router& router) {
    (_routes.push_back(router.Subscribe<Messages>([this](const Messages& message) { On(message); })), ...);
}

AudioManager::AudioManager(Deps deps)
    : _soundConfig(deps.device, std::vector<IFeatureSounds*>(deps.features.begin(), deps.features.end()),
                   std::vector<IFeatureMusic*>(deps.music.begin(), deps.music.end())),
      _sfxPool(deps.device, SfxPoolSize),
      _uiSfxPool(deps.device, UiSfxPoolSize),
      _music(deps.device),
      _loop(deps.device),
      _musicEnabled(deps.settings.GetBool(SettingsKeys::Music, true)),
      _sfxEnabled(deps.settings.GetBool(SettingsKeys::Sound, true)) {
    Route<PlayMusicEvent, PlayFeatureMusicEvent, PlaySfxEvent, PlayFeatureSfxEvent, PlayUiSfxEvent,
          StartLoopingUiSfxEvent, StopLoopingUiSfxEvent, SetMusicVolumeEvent, RestoreMusicVolumeEvent,
          SetMusicEnabledEvent, SetSfxEnabledEvent>(deps.router);
    // The music channel stays silent for as long as music is off.
    if (!_musicEnabled) _music.SetVolume(0);
}

void AudioManager::On(const PlayMusicEvent& event) {
    const Sound* track = _soundConfig.GetMusic(event.musicId);
    if (Found(track, "Music", event.musicId)) PlayTrack(track, event.volume);
}

void AudioManager::On(const PlayFeatureMusicEvent& event) {
    const Sound* track = _soundConfig.GetFeatureMusic(event.name);
    if (Found(track, "Feature music", event.name)) PlayTrack(track, event.volume);
}

void AudioManager::On(const PlaySfxEvent& event) {
    const Sound* sound = _soundConfig.GetSfx(event.sfxId);
    // The lookup comes first, so a missing sound is logged even while effects are switched off.
    if (Found(sound, "SFX", event.sfxId) && _sfxEnabled) _sfxPool.Play(*sound, event.volume);
}

void AudioManager::On(const PlayFeatureSfxEvent& event) {
    const Sound* sound = _soundConfig.GetFeatureSfx(event.name);
    if (!Found(sound, "Feature SFX", event.name) || !_sfxEnabled) return;
    (event.name.starts_with("ui/") ? _uiSfxPool : _sfxPool).Play(*sound, event.volume);
}

void AudioManager::On(const PlayUiSfxEvent& event) {
    const Sound* sound = _soundConfig.GetUiSfx(event.uiSfxId);
    if (Found(sound, "UI SFX", event.uiSfxId) && _sfxEnabled) _uiSfxPool.Play(*sound, event.volume);
}

void AudioManager::On(const StartLoopingUiSfxEvent& event) {
    const Sound* sound = _soundConfig.GetUiSfx(event.uiSfxId);
    if (!_sfxEnabled || !Found(sound, "Looping UI SFX", event.uiSfxId)) return;
    _loop.SetVolume(event.volume);
    _loop.PlayLoop(*sound);
}

void AudioManager::On(const StopLoopingUiSfxEvent&) { _loop.Stop(); }

void AudioManager::On(const SetMusicVolumeEvent& event) {
    // With no track looping the request is dropped, and `_trackVolume` keeps what `PlayTrack` was
    // given for the moment music is switched on again.
    if (!_music.IsLooping()) return;
    _trackVolume = event.volume;
    _music.SetVolume(_trackVolume);
}

// Goes back to the fixed default, not to the volume that the track was started with.
void AudioManager::On(const RestoreMusicVolumeEvent&) { On(SetMusicVolumeEvent{AudioConstants::MusicDefault}); }

void AudioManager::On(const SetMusicEnabledEvent& event) {
    _musicEnabled = event.enabled;
    if (!_musicEnabled) {
        // `_track` is kept, so that switching music on can start it again from `StartTrack`.
        _music.Stop();
        _music.SetVolume(0);
    } else if (_track && !_music.IsLooping())
        StartTrack();
}

void AudioManager::On(const SetSfxEnabledEvent& event) {
    // Switching effects on restarts nothing: an interface loop stopped here needs a new start
    // message.
    _sfxEnabled = event.enabled;
    if (_sfxEnabled) return;
    _sfxPool.Stop();
    _uiSfxPool.Stop();
    _loop.Stop();
}

void AudioManager::PlayTrack(const Sound* track, float volume) {
    // A track that is already looping carries on without a restart, and the new volume is ignored:
    // asked for at 1.0 while playing at 0.5, it stays at 0.5.
    if (track == _track && _music.IsLooping()) return;
    _track = track;
    _trackVolume = volume;
    if (_musicEnabled)
        StartTrack();
    else
        _music.SetVolume(0);
}

void AudioManager::StartTrack() {
    // The channel may still be at 0 from when music was off, so the volume is set before playing.
    _music.SetVolume(_trackVolume);
    _music.PlayLoop(*_track);
}

} // namespace vg
