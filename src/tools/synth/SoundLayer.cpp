/*
 * Turns a recipe line into a layer's settings and renders notes from them as samples. `ParseLayer`
 * refuses values that the rendering can't divide by or raise to a power, and the code further down
 * relies on that. `RenderNote` works out the pitch, has `RenderLayer` render each layer once and
 * mixes in its repeats. Pitch, filters and envelope are set per block, while the oscillator's
 * phase and the filters' memory run on from sample to sample.
 */
#include "tools/synth/SoundLayer.h"

#include "tools/synth/RecipeFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vg {
namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
/// Envelopes and sweeps are worked out once for this many samples.
constexpr std::size_t BlockSize = 16;

Waveform ParseWaveform(const RecipeLine& line) {
    constexpr std::pair<std::string_view, Waveform> Names[] = {
        {"sine", Waveform::Sine},     {"triangle", Waveform::Triangle}, {"saw", Waveform::Saw},
        {"square", Waveform::Square}, {"pulse", Waveform::Pulse},       {"noise", Waveform::Noise}};
    for (const auto& [name, waveform] : Names)
        if (name == line.Keyword()) return waveform;
    line.Fail("unknown wave '" + line.Keyword() + "'");
}

std::optional<Sweep> ParseSweep(const RecipeLine& line, std::string_view name) {
    const auto text = line.Option(name);
    if (!text) return std::nullopt;
    // `900>300` gives 900 and 300. Without an arrow `substr` takes the whole text, so `440` gives
    // 440 twice and stands still.
    const auto arrow = text->find('>');
    const float from = line.ParseNumber(text->substr(0, arrow));
    const float to = arrow == std::string::npos ? from : line.ParseNumber(text->substr(arrow + 1));
    if (from <= 0 || to <= 0) line.Fail("'" + std::string(name) + "' must be above 0");
    return Sweep{from, to};
}

float Wrap(float phase) { return phase - std::floor(phase); }

/// Rounds off the jump of a saw at phase 0, which would otherwise alias into harsh, out-of-tune partials.
float SmoothSaw(float phase, float step) {
    // `step` must stay below 0.5, or the two rounded zones would overlap. Both sides of the jump
    // are drawn to 0: at phase 0 the saw's -1 gets 1 added, and just below phase 1 it loses nearly
    // 1. With a step of 0.01, phase 0.005 gives -0.99 + 0.25 = -0.74.
    const float saw = 2 * phase - 1;
    if (phase < step) return saw + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return saw - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return saw;
}

class Oscillator final {
public:
    explicit Oscillator(const SoundLayer& layer) : _layer(layer) {}

    float Next(float step, float index) {
        float phase = _phase;
        if (_layer.fm > 0) {
            // `index` is in radians and phases count whole cycles, hence the division by `Tau`.
            // The offset bends this sample alone; `_phase` itself moves on evenly.
            phase = Wrap(phase + std::sin(Tau * _modulatorPhase) * index / Tau);
            _modulatorPhase = Wrap(_modulatorPhase + step * _layer.fm);
        }
        _phase = Wrap(_phase + step);
        switch (_layer.waveform) {
        case Waveform::Sine: return std::sin(Tau * phase);
        case Waveform::Triangle: return 4 * std::abs(Wrap(phase + 0.75f) - 0.5f) - 1;
        case Waveform::Saw: return SmoothSaw(phase, step);
        // Two saws half a cycle apart cancel each other's slopes: phase 0.2 gives -0.6 - 0.4 = -1,
        // phase 0.7 gives 0.4 + 0.6 = 1.
        case Waveform::Square: return SmoothSaw(phase, step) - SmoothSaw(Wrap(phase + 0.5f), step);
        case Waveform::Pulse: return SmoothSaw(phase, step) - SmoothSaw(Wrap(phase + 0.25f), step);
        case Waveform::Noise: return NextNoise();
        }
        return 0;
    }

private:
    float NextNoise() {
        // A xorshift generator, whose state must not be 0 or it would stick there. The seed is
        // fixed, so a layer's noise is the same at each rendering.
        _noise ^= _noise << 13;
        _noise ^= _noise >> 17;
        _noise ^= _noise << 5;
        return static_cast<float>(static_cast<std::int32_t>(_noise)) / static_cast<float>(INT32_MAX);
    }

    const SoundLayer& _layer;
    float _phase = 0;
    float _modulatorPhase = 0;
    std::uint32_t _noise = 0x9e3779b9;
};

/// A two-pole filter that stays stable while its cut-off moves.
class StateVariableFilter final {
public:
    struct Bands {
        float low, band, high;
    };

    void Tune(float hertz, float q) {
        constexpr float HighestCutoff = 0.45f;
        // The tangent runs off to infinity at half the sample rate, so the cut-off is held to 0.45
        // of that rate.
        _g = std::tan(Tau / 2 * std::min(hertz / SampleRate, HighestCutoff));
        _damping = 1 / q;
        _scale = 1 / (1 + _g * (_g + _damping));
    }

    Bands Split(float input) {
        // `_first` and `_second` are the filter's memory. `Tune` leaves them alone, so a moving
        // cut-off doesn't restart the filter.
        const float band = (_first + _g * (input - _second)) * _scale;
        const float low = _second + _g * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        // The three bands add up to the input. The damping on the band keeps its peak at 1
        // whatever `q` is.
        return {low, band * _damping, input - band * _damping - low};
    }

private:
    float _g = 0, _damping = 1, _scale = 1, _first = 0, _second = 0;
};

float Envelope(const SoundLayer& layer, float time, float hold) {
    const float rise = layer.attack > 0 ? std::min(time / layer.attack, 1.f) : 1;
    // Stays 1 until the attack is over, then falls towards 0, which takes the level from 1 to
    // `sustain`. With no decay it stays 1 and `sustain` has no effect.
    const float left = layer.decay > 0 ? std::exp(-std::max(time - layer.attack, 0.f) / layer.decay) : 1;
    // Squared below, so halfway through the release the level is down to a quarter.
    const float fall = time > hold ? std::max(1 - (time - hold) / layer.release, 0.f) : 1;
    const float tremolo = 1 - layer.tremolo * (1 - std::cos(Tau * layer.rate * time)) / 2;
    return rise * std::lerp(layer.sustain, 1.f, left) * fall * fall * tremolo;
}

float Hertz(const SoundLayer& layer, float noteHertz, float time, float progress) {
    constexpr float VibratoOnset = 0.25f;
    const float wobble = layer.vibrato * std::min(time / VibratoOnset, 1.f) * std::sin(Tau * layer.rate * time);
    return (layer.hz ? layer.hz->At(progress) : noteHertz) * layer.ratio.At(progress) * std::exp2(wobble / 12);
}

Samples RenderLayer(const SoundLayer& layer, float noteHertz, float noteSeconds) {
    const float hold = layer.hold.value_or(noteSeconds);
    const float length = hold + layer.release;
    // Whole blocks keep the inner loop within the samples. The count goes past the length, to 112
    // for 100 and for 96 alike.
    Samples samples((SampleCount(length) / BlockSize + 1) * BlockSize);
    Oscillator oscillator(layer);
    StateVariableFilter lowpass, highpass, bandpass;
    float level = 0;

    for (std::size_t start = 0; start < samples.size(); start += BlockSize) {
        const float time = static_cast<float>(start) / SampleRate;
        // With a settle time the progress nears 1 along a curve, 0.63 after one such time; without
        // one it runs evenly over the layer's length.
        const auto progress = [&](float settle) { return settle > 0 ? 1 - std::exp(-time / settle) : time / length; };
        const float step = Hertz(layer, noteHertz, time, progress(layer.glide)) / SampleRate;
        if (step >= 0.5f) continue; // Too high to be represented: an overtone of a very high note.
        const float swept = progress(layer.sweep);
        const float index = layer.index.At(swept);
        if (layer.lowpass) lowpass.Tune(layer.lowpass->At(swept), layer.q);
        if (layer.highpass) highpass.Tune(layer.highpass->At(swept), layer.q);
        if (layer.bandpass) bandpass.Tune(layer.bandpass->At(swept), layer.q);
        // Heads for the envelope's value at the end of the block in 16 equal steps. `level` starts
        // at 0, so a layer without an attack still fades in over one block.
        const float slope = (Envelope(layer, time + float{BlockSize} / SampleRate, hold) - level) / BlockSize;

        for (std::size_t i = start; i < start + BlockSize; ++i) {
            float sample = oscillator.Next(step, index);
            if (layer.drive > 0) sample = std::tanh(sample * layer.drive);
            if (layer.lowpass) sample = lowpass.Split(sample).low;
            if (layer.highpass) sample = highpass.Split(sample).high;
            if (layer.bandpass) sample = bandpass.Split(sample).band;
            level += slope;
            samples[i] = sample * level;
        }
    }
    return samples;
}

} // namespace

// Halfway through `900>300` this gives about 520, where an even slide in hertz would give 600.
float Sweep::At(float progress) const { return from == to ? from : from * std::pow(to / from, progress); }

SoundLayer ParseLayer(const RecipeLine& line) {
    line.AllowOptions({"gain",    "hz",      "ratio",   "glide",    "at",       "hold",   "attack", "decay",
                       "sustain", "release", "lowpass", "highpass", "bandpass", "q",      "fm",     "index",
                       "sweep",   "drive",   "vibrato", "tremolo",  "rate",     "repeat", "every",  "fade"});
    constexpr std::pair<std::string_view, float SoundLayer::*> Numbers[] = {
        {"gain", &SoundLayer::gain},       {"glide", &SoundLayer::glide}, {"at", &SoundLayer::at},
        {"attack", &SoundLayer::attack},   {"decay", &SoundLayer::decay}, {"sustain", &SoundLayer::sustain},
        {"release", &SoundLayer::release}, {"q", &SoundLayer::q},         {"fm", &SoundLayer::fm},
        {"sweep", &SoundLayer::sweep},     {"drive", &SoundLayer::drive}, {"vibrato", &SoundLayer::vibrato},
        {"tremolo", &SoundLayer::tremolo}, {"rate", &SoundLayer::rate},   {"every", &SoundLayer::every},
        {"fade", &SoundLayer::fade}};

    SoundLayer layer;
    layer.waveform = ParseWaveform(line);
    for (const auto& [name, field] : Numbers) {
        // The field's own value is the fallback, so an option left out keeps its default.
        layer.*field = line.Number(name, layer.*field);
        if (layer.*field < 0) line.Fail("'" + std::string(name) + "' must not be negative");
    }
    if (layer.release == 0 || layer.q == 0) line.Fail("'release' and 'q' must be above 0");
    // Without the option it stays empty and the note's length counts; a hold of 0 starts the
    // release at once.
    if (line.Option("hold")) layer.hold = std::max(line.Number("hold", 0), 0.f);
    layer.repeat = static_cast<int>(line.Number("repeat", 1));
    layer.hz = ParseSweep(line, "hz");
    layer.ratio = ParseSweep(line, "ratio").value_or(Sweep{});
    layer.index = ParseSweep(line, "index").value_or(Sweep{});
    layer.lowpass = ParseSweep(line, "lowpass");
    layer.highpass = ParseSweep(line, "highpass");
    layer.bandpass = ParseSweep(line, "bandpass");
    return layer;
}

const Instrument& FindInstrument(const Instruments& instruments, const RecipeLine& line, std::size_t index) {
    const auto found = instruments.find(line.Word(index));
    if (found == instruments.end()) line.Fail("unknown instrument '" + line.Word(index) + "'");
    return found->second;
}

Samples RenderNote(const Instrument& instrument, int pitch, float seconds) {
    constexpr int ConcertA = 69;
    // Pitch 69 is 440 hertz and 12 semitones double it: 81 gives 880.
    const float hertz = 440 * std::exp2(static_cast<float>(pitch - ConcertA) / 12);
    Samples note;
    for (const SoundLayer& layer : instrument) {
        const Samples once = RenderLayer(layer, hertz, seconds);
        float gain = layer.gain;
        // With `at` 0.1, `every` 0.2, `fade` 0.5 and three repeats, copies start at 0.1, 0.3 and
        // 0.5 seconds, each at half the gain of the one before.
        for (int i = 0; i < layer.repeat; ++i, gain *= layer.fade)
            MixGrowing(note, once, SampleCount(layer.at + layer.every * static_cast<float>(i)), gain);
    }
    return note;
}

} // namespace vg
