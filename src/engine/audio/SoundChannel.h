#pragma once

#include <array>
#include <cstddef>

namespace vg {

class AudioDevice;
class Sound;

/// One fader of the mixing desk. It plays a loop, or one-shots that overlap each other. Playing an effect never
/// allocates.
class SoundChannel final {
public:
    explicit SoundChannel(AudioDevice& device);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    /// Replaces whatever sounds here with `sound`, from its beginning and until Stop.
    void PlayLoop(const Sound& sound);
    /// Plays `sound` once, over the channel's other one-shots; the oldest gives way when there are too many.
    /// A pitch of 2 is an octave up and twice as fast.
    void PlayOneShot(const Sound& sound, float pitch = 1);
    void Stop();

    /// 0 is silence and 1 the sound as baked. It also applies to what is already sounding.
    void SetVolume(float volume);
    [[nodiscard]] float Volume() const { return _volume; }

    [[nodiscard]] bool IsLooping() const { return _looping; }
    /// The sound started last, or null when there has been none since Stop.
    [[nodiscard]] const Sound* Current() const { return _current; }

private:
    static constexpr std::size_t VoiceCount = 3;

    void StartVoice(const Sound& sound, float pitch, bool loop);

    AudioDevice& _device;
    std::array<unsigned, VoiceCount> _voices{};
    std::size_t _nextVoice = 0;
    const Sound* _current = nullptr;
    float _volume = 1;
    bool _looping = false;
};

} // namespace vg
