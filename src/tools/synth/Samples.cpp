/*
 * Holds the arithmetic on raw samples that the renderers share: mixing, measuring and writing out.
 * Loudness is measured by weighting the samples, summing their power and sliding a window over the
 * sums. `MatchLoudness` combines that measure with the peak to choose one gain for a whole
 * recording. `EncodeWav` expects samples already within full scale, as it doesn't clip.
 */
#include "tools/synth/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vg {
namespace {

// No peak is left above this by `MatchLoudness`, whatever loudness is asked for.
constexpr float PeakCeiling = 0.85f;
// Stands in for zero, so that silence measures -120 dB instead of minus infinity and no peak of
// zero is divided by.
constexpr float Silence = 1e-6f;

void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

/// Running total of power, with deep bass counting for less and treble for more.
std::vector<double> AccumulateHeardPower(const Samples& samples) {
    constexpr float BassCorner = 0.016f;  // about 80 Hz
    constexpr float TrebleCorner = 0.26f; // about 1.5 kHz
    constexpr float TrebleLift = 0.7f;
    // One entry more than there are samples, so the power from sample `a` up to `b` is `totals[b]
    // - totals[a]`, without summing again.
    std::vector<double> totals(samples.size() + 1);
    float bass = 0;
    float belowTreble = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Both filters follow the signal slowly and so hold what lies below their corner;
        // subtracting them leaves what lies above it.
        bass += (samples[i] - bass) * BassCorner;
        belowTreble += (samples[i] - belowTreble) * TrebleCorner;
        const double heard = samples[i] - bass + TrebleLift * (samples[i] - belowTreble);
        totals[i + 1] = totals[i] + heard * heard;
    }
    return totals;
}

} // namespace

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }
float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }
float GainToDecibels(float gain) { return 20 * std::log10(std::max(gain, Silence)); }

void MixGrowing(Samples& target, const Samples& source, std::size_t start, float gain) {
    // Only ever lengthens: a source that ends inside the target leaves its size as it is.
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

void MixLooping(Samples& loop, const Samples& source, std::size_t start, float gain) {
    for (std::size_t done = 0; done < source.size();) {
        // Works in unbroken runs up to the loop's end, and a source may go round more than once.
        // With a loop of 10, a start of 8 and 15 samples, the runs are 2, 10 and 3. The loop must
        // not be empty.
        const std::size_t at = (start + done) % loop.size();
        const std::size_t run = std::min(source.size() - done, loop.size() - at);
        for (std::size_t i = 0; i < run; ++i) loop[at + i] += source[done + i] * gain;
        done += run;
    }
}

float Loudness(const Samples& samples, float seconds) {
    const std::vector<double> totals = AccumulateHeardPower(samples);
    const std::size_t window = SampleCount(seconds);
    // A sound shorter than the window has its whole power taken here, and the loop below is
    // skipped. It is still divided by the full window, so half a second in a window of 2 counts 6
    // dB quieter.
    double loudest = totals[std::min(window, samples.size())];
    for (std::size_t end = window; end < totals.size(); ++end)
        loudest = std::max(loudest, totals[end] - totals[end - window]);
    return GainToDecibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(window))));
}

float Peak(const Recording& recording) {
    float peak = 0;
    for (const Samples& channel : recording)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LoopSeam(const Recording& recording) {
    constexpr std::size_t Neighbours = 64;
    constexpr float Inaudible = 1e-3f;
    float worst = 0;
    for (const Samples& channel : recording) {
        // Starting above zero avoids dividing by zero in flat passages, and keeps a tiny jump
        // there from counting as a click.
        float usual = Inaudible;
        const std::size_t last = channel.size() - 1;
        // Compares the steps between neighbours at both ends of the loop. If the largest is 0.01,
        // a jump of 0.02 across the seam gives 2.
        for (std::size_t i = 0; i < std::min(Neighbours, last); ++i)
            usual = std::max(
                {usual, std::abs(channel[i + 1] - channel[i]), std::abs(channel[last - i] - channel[last - i - 1])});
        worst = std::max(worst, std::abs(channel.front() - channel.back()) / usual);
    }
    return worst;
}

void MatchLoudness(Recording& recording, float decibels, float seconds) {
    float loudness = GainToDecibels(0);
    for (const Samples& channel : recording) loudness = std::max(loudness, Loudness(channel, seconds));
    // The smaller gain wins. From -30 to -21 dB takes a gain of 2.82, but a peak of 0.5 allows
    // only 0.85 / 0.5 = 1.7. One gain for all channels keeps the stereo balance.
    const float gain = std::min(DecibelsToGain(decibels - loudness), PeakCeiling / std::max(Peak(recording), Silence));
    for (Samples& channel : recording)
        for (float& sample : channel) sample *= gain;
}

std::string EncodeWav(const Recording& recording) {
    constexpr std::size_t HeaderRest = 36;
    constexpr std::size_t FormatSize = 16;
    constexpr std::size_t IntegerPcm = 1;
    const std::size_t frameSize = recording.size() * sizeof(std::int16_t);
    const std::size_t frames = recording.front().size();

    std::string bytes = "RIFF";
    bytes.reserve(HeaderRest + 8 + frames * frameSize);
    // RIFF counts the bytes after this field, so the size is 8 less than the file's.
    AppendLittleEndian(bytes, HeaderRest + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize, 4);
    AppendLittleEndian(bytes, IntegerPcm, 2);
    AppendLittleEndian(bytes, recording.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 8 * sizeof(std::int16_t), 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    // WAV stores the channels interleaved, one frame after another. Fractions are cut off towards
    // zero: -0.5 becomes -16383, written as the bytes 01 C0.
    for (std::size_t i = 0; i < frames; ++i)
        for (const Samples& channel : recording)
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(channel[i] * INT16_MAX)), 2);
    return bytes;
}

} // namespace vg
