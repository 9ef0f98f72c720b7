#pragma once

#include "base/Subscription.h"
#include "base/container/Resolver.h"
#include "core/audio/ChannelPool.h"
#include "core/audio/SoundConfig.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/SettingsMessages.h"

namespace vg {

class KeyValueSettings;
class Router;

/// Plays every sound of the game, as asked by the audio messages: one track, effects, and one interface loop.
class AudioManager final {
public:
    static constexpr int SfxPoolSize = 15;
    static constexpr int UiSfxPoolSize = 5;

    struct Deps {
        AudioDevice& device;
        KeyValueSettings& settings;
        Router& router;
        List<IFeatureSounds> features;
        List<IFeatureMusic> music;
    };
    explicit AudioManager(Deps deps);

    const SoundChannel& MusicChannel() const { return _music; }
    const SoundChannel& LoopChannel() const { return _loop; }
    const ChannelPool& SfxPool() const { return _sfxPool; }

private:
    template <class... Messages> void Route(Router& router);

    void On(const PlayMusicEvent& event);
    void On(const PlayFeatureMusicEvent& event);
    void On(const PlaySfxEvent& event);
    void On(const PlayFeatureSfxEvent& event);
    void On(const PlayUiSfxEvent& event);
    void On(const StartLoopingUiSfxEvent& event);
    void On(const StopLoopingUiSfxEvent&);
    void On(const SetMusicVolumeEvent& event);
    void On(const RestoreMusicVolumeEvent&);
    void On(const SetMusicEnabledEvent& event);
    void On(const SetSfxEnabledEvent& event);

    void PlayTrack(const Sound* track, float volume);
    void StartTrack();

    SoundConfig _soundConfig;
    ChannelPool _sfxPool;
    ChannelPool _uiSfxPool;
    SoundChannel _music;
    SoundChannel _loop;
    /// Remembered while the music is off, so that switching it on plays what should be playing.
    const Sound* _track = nullptr;
    float _trackVolume = AudioConstants::MusicDefault;
    bool _musicEnabled;
    bool _sfxEnabled;
    Subscriptions _routes;
};

} // namespace vg
