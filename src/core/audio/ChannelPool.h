#pragma once

#include "engine/audio/SoundChannel.h"

#include <deque>

namespace vg {

/// Channels that take one-shots in turn, whether or not they are still sounding.
class ChannelPool final {
public:
    ChannelPool(AudioDevice& device, int size) {
        while (std::ssize(_channels) < size) _channels.emplace_back(device);
    }

    void Play(const Sound& sound, float volume) {
        SoundChannel& channel = _channels[_next];
        _next = (_next + 1) % _channels.size();
        channel.SetVolume(volume);
        channel.PlayOneShot(sound);
    }

    void Stop() {
        for (SoundChannel& channel : _channels) channel.Stop();
    }

    const SoundChannel& operator[](std::size_t index) const { return _channels[index]; }

private:
    std::deque<SoundChannel> _channels;
    std::size_t _next = 0;
};

} // namespace vg
