#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vg {

constexpr int SampleRate = 32000;

/// One channel of sound, with full scale at -1 and 1.
using Samples = std::vector<float>;
/// A whole sound: one channel, or left and right of equal length.
using Recording = std::vector<Samples>;

[[nodiscard]] std::size_t SampleCount(double seconds);
[[nodiscard]] float DecibelsToGain(float decibels);
[[nodiscard]] float GainToDecibels(float gain);

/// Adds `source` from sample `start` on, lengthening `target` to fit.
void MixGrowing(Samples& target, const Samples& source, std::size_t start, float gain);
/// Adds `source` from sample `start` on; what passes the end of the loop sounds over its beginning.
void MixLooping(Samples& loop, const Samples& source, std::size_t start, float gain);

/// Decibels below full scale of the loudest stretch of `seconds`, weighted as the ear hears it.
[[nodiscard]] float Loudness(const Samples& samples, float seconds);
[[nodiscard]] float Peak(const Recording& recording);
/// The jump from the last sample to the first, as a share of the largest jump near them. Above 1, a loop clicks.
[[nodiscard]] float LoopSeam(const Recording& recording);

/// Scales the recording to a loudness, or as near to it as its peak allows without clipping.
void MatchLoudness(Recording& recording, float decibels, float seconds);

/// The bytes of a 16-bit WAV file.
[[nodiscard]] std::string EncodeWav(const Recording& recording);

} // namespace vg
