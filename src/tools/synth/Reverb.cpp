/*
 * Adds the ring of a room to a loop with a feedback delay network. Each sample is smeared by three
 * all-pass filters and fed to four delay lines, whose damped outputs are mixed and fed back into
 * all four. `Reverberate` first runs the room over the end of the loop and drops that output, so
 * the recording starts with the tail already ringing.
 */
#include "tools/synth/Reverb.h"

#include <array>

namespace vg {
namespace {

/// Lengths with no common factor, so that the echoes never pile up into a pitch.
constexpr std::array<std::size_t, 4> WallDelays = {1087, 1381, 1699, 2053};
constexpr std::array<std::size_t, 3> DiffuserDelays = {113, 251, 419};

class DelayLine final {
public:
    void Resize(std::size_t length) { _samples.assign(length, 0); }
    // The slot that the next `Push` overwrites, so it has to be read before pushing.
    [[nodiscard]] float Oldest() const { return _samples[_position]; }
    void Push(float sample) {
        _samples[_position] = sample;
        if (++_position == _samples.size()) _position = 0;
    }

private:
    Samples _samples;
    std::size_t _position = 0;
};

/// Four delay lines that feed each other, behind all-pass filters that smear each attack.
class Room final {
public:
    explicit Room(float seconds) {
        for (std::size_t i = 0; i < _diffusers.size(); ++i) _diffusers[i].Resize(DiffuserDelays[i]);
        for (std::size_t i = 0; i < _walls.size(); ++i) {
            _walls[i].Resize(WallDelays[i]);
            // Shares out a fall of 60 dB over `seconds` by length: at 1.5 seconds, 1087 of 48000
            // samples cost 1.36 dB, a gain of 0.855.
            _losses[i] = DecibelsToGain(-60 * static_cast<float>(WallDelays[i]) / (seconds * SampleRate));
        }
    }

    std::array<float, 2> Next(float input) {
        constexpr float Brightness = 0.55f;
        input = Diffuse(input);
        // A low-pass inside the feedback, so treble dies away sooner than bass.
        for (std::size_t i = 0; i < _walls.size(); ++i)
            _echoes[i] += (_walls[i].Oldest() * _losses[i] - _echoes[i]) * Brightness;
        const auto [a, b, c, d] = _echoes;
        // Halved in the next step, this mix keeps the total power: an echo of 1 in `a` alone
        // becomes 0.5 in four lines. The fading comes from the losses and the low-pass.
        const std::array mixed = {a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
        for (std::size_t i = 0; i < _walls.size(); ++i) _walls[i].Push((input + mixed[i]) / 2);
        return {a - c, b - d};
    }

private:
    float Diffuse(float sample) {
        constexpr float Feedback = 0.6f;
        // Keeps silence from decaying into denormal numbers, which are very slow.
        sample += 1e-12f;
        for (DelayLine& diffuser : _diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = sample + delayed * Feedback;
            diffuser.Push(fed);
            sample = delayed - fed * Feedback;
        }
        return sample;
    }

    std::array<DelayLine, DiffuserDelays.size()> _diffusers;
    std::array<DelayLine, WallDelays.size()> _walls;
    std::array<float, WallDelays.size()> _losses{};
    std::array<float, WallDelays.size()> _echoes{};
};

} // namespace

Recording Reverberate(const Samples& loop, float seconds) {
    Room room(seconds);
    const std::size_t length = loop.size();
    // Ends on the loop's last sample. With a loop of 10 and 25 samples to run, it starts at index
    // 5 and then goes round twice.
    for (std::size_t left = SampleCount(seconds); left > 0; --left) room.Next(loop[length - 1 - (left - 1) % length]);

    Recording wet(2, Samples(length));
    for (std::size_t i = 0; i < length; ++i) {
        const auto [left, right] = room.Next(loop[i]);
        wet[0][i] = left;
        wet[1][i] = right;
    }
    return wet;
}

} // namespace vg
