/*
 * Plays sounds on a fixed set of OpenAL voices, taken in turn. Effects are attached to a voice
 * directly, while streamed sounds are handed to the device, which feeds the voice until told to
 * end. On a silent device no voices exist, so only the channel's own state changes.
 */
#include "engine/audio/SoundChannel.h"

#include "base/math/Math.h"
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>

namespace vg {

SoundChannel::SoundChannel(AudioDevice& device) : _device(device) {
    if (!_device.IsSilent()) alGenSources(VoiceCount, _voices.data());
}

SoundChannel::~SoundChannel() {
    if (_device.IsSilent()) return;
    for (const ALuint voice : _voices) _device.EndStream(voice);
    alDeleteSources(VoiceCount, _voices.data());
}

void SoundChannel::PlayLoop(const Sound& sound) {
    Stop();
    _looping = true;
    StartVoice(sound, 1, true);
}

void SoundChannel::PlayOneShot(const Sound& sound, float pitch) {
    if (_looping) Stop();
    // Otherwise all that was played during a pause would burst out together at its end.
    if (!_device.IsPaused()) StartVoice(sound, pitch, false);
}

void SoundChannel::Stop() {
    _looping = false;
    _current = nullptr;
    if (_device.IsSilent()) return;
    // Streams end first: the streamer restarts a stopped voice that still has buffers queued.
    for (const ALuint voice : _voices) _device.EndStream(voice);
    alSourceStopv(VoiceCount, _voices.data());
}

void SoundChannel::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_device.IsSilent()) return;
    for (const ALuint voice : _voices) alSourcef(voice, AL_GAIN, _volume);
}

void SoundChannel::StartVoice(const Sound& sound, float pitch, bool loop) {
    _current = &sound;
    if (_device.IsSilent()) return;
    const ALuint buffer = _device.BufferOf(sound);
    // An effect that couldn't be loaded takes no voice, so it cuts nothing off. Streamed sounds
    // have no buffer here.
    if (buffer == 0 && !sound.IsStreamed()) return;

    // With three voices, a fourth sound takes the first one's again, even if another has already
    // fallen silent.
    const ALuint voice = _voices[_nextVoice];
    _nextVoice = (_nextVoice + 1) % VoiceCount;
    _device.EndStream(voice);
    alSourceStop(voice);
    alSourcef(voice, AL_PITCH, pitch);
    if (sound.IsStreamed()) {
        // The stream comes round to its beginning by itself.
        alSourcei(voice, AL_LOOPING, AL_FALSE);
        _device.StartStream(voice, sound, loop);
        return;
    }
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice, AL_LOOPING, loop);
    alSourcePlay(voice);
}

} // namespace vg
