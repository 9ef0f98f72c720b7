#pragma once

#include "tools/synth/Samples.h"

#include <map>
#include <optional>
#include <string>

namespace vg {

class RecipeLine;

/// The shapes of wave that a layer of a sound is made from.
enum class Waveform { Sine, Triangle, Saw, Square, Pulse, Noise };

/// A value that slides, written `900>300`. The slide is even in pitch, not in hertz.
struct Sweep {
    float from = 1;
    float to = 1;

    [[nodiscard]] float At(float progress) const;
};

/// One oscillator with its envelope and filters. The fields are the options of a recipe line; times are seconds.
struct SoundLayer {
    Waveform waveform = Waveform::Sine;
    float gain = 1;

    std::optional<Sweep> hz; ///< A fixed pitch, in place of the note's.
    Sweep ratio;             ///< Multiplies the pitch.
    float glide = 0;         ///< How quickly the pitch sweeps settle; 0 spreads them over the whole layer.

    float at = 0;
    std::optional<float> hold; ///< Time until the release, in place of the note's length.
    float attack = 0.003f;
    float decay = 0; ///< How quickly the level falls towards `sustain`; 0 keeps it up.
    float sustain = 0;
    float release = 0.03f;

    std::optional<Sweep> lowpass;
    std::optional<Sweep> highpass;
    std::optional<Sweep> bandpass;
    float q = 0.7f;
    float fm = 0;    ///< Pitch ratio of a sine that bends this wave's phase.
    Sweep index;     ///< How far it bends it, in radians.
    float sweep = 0; ///< As `glide`, for the filters and `index`.
    float drive = 0;

    float vibrato = 0; ///< Semitones.
    float tremolo = 0; ///< Share of the level.
    float rate = 5.5f; ///< Hertz, of both.

    int repeat = 1;
    float every = 0;
    float fade = 1; ///< Gain of each repeat against the one before.
};

using Instrument = std::vector<SoundLayer>;
using Instruments = std::map<std::string, Instrument>;

[[nodiscard]] SoundLayer ParseLayer(const RecipeLine& line);
/// The instrument that `line` names in its word at `index`.
[[nodiscard]] const Instrument& FindInstrument(const Instruments& instruments, const RecipeLine& line,
                                               std::size_t index);

/// Plays all layers at a pitch, counted in semitones with middle C at 60, and lets go after `seconds`.
[[nodiscard]] Samples RenderNote(const Instrument& instrument, int pitch, float seconds);

} // namespace vg
