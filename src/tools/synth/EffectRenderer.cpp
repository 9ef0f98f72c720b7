/*
 * Renders an effect recipe into one channel. Each body line is mixed into a shared, growing
 * buffer, `play` lines as jingles and others as a single layer at middle C; the result then gets
 * reverb, is matched in loudness and, unless it loops, is trimmed.
 */
#include "tools/synth/EffectRenderer.h"

#include "tools/synth/Notation.h"
#include "tools/synth/RecipeFile.h"
#include "tools/synth/Reverb.h"

#include <cmath>

namespace vg {
namespace {

constexpr int MiddleC = 60;
constexpr float RoomSeconds = 1.1f;

/// `play INSTRUMENT NOTES`: a jingle, with `bar` seconds to a bar.
void MixJingle(Samples& effect, const RecipeLine& line, const Instruments& instruments) {
    line.AllowOptions({"key", "scale", "octave", "bar", "at", "gain"});
    const Instrument& instrument = FindInstrument(instruments, line, 0);
    const MusicalKey key(line);
    // Octave 4 gives 12 * (4 + 1) = 60, the same pitch as MiddleC.
    const int base = 12 * (static_cast<int>(line.Number("octave", 4)) + 1);
    const double bar = line.Number("bar", 1);
    // With one beat to a bar, any number of steps from one up fits.
    for (const WrittenNote& note : ParsePhrase(line.WordsFrom(1), 1, line).notes)
        MixGrowing(effect, RenderNote(instrument, base + key.Pitch(note), static_cast<float>(note.length * bar)),
                   SampleCount(line.Number("at", 0) + note.start * bar), line.Number("gain", 1) * note.velocity);
}

// One sample always stays, even in silence.
void TrimSilentTail(Samples& effect) {
    constexpr float Inaudible = 3e-4f;
    while (effect.size() > 1 && std::abs(effect.back()) < Inaudible) effect.pop_back();
}

} // namespace

Recording RenderEffect(const Recipe& recipe, const Instruments& instruments) {
    const RecipeLine& head = recipe.head;
    head.AllowOptions({"level", "reverb", "loop"});
    Samples effect;
    for (const RecipeLine& line : recipe.body) {
        if (line.Keyword() == "play")
            MixJingle(effect, line, instruments);
        else
            MixGrowing(effect, RenderNote({ParseLayer(line)}, MiddleC, 0), 0, 1);
    }
    if (effect.empty()) head.Fail("the effect makes no sound");

    const std::size_t loopLength = SampleCount(head.Number("loop", 0));
    // A loop has exactly its own length; otherwise RoomSeconds are added for the reverb to fade
    // in.
    Samples dry(loopLength > 0 ? loopLength : effect.size() + SampleCount(RoomSeconds));
    MixLooping(dry, effect, 0, 1);
    if (const float reverb = head.Number("reverb", 0); reverb > 0)
        MixLooping(dry, Reverberate(dry, RoomSeconds).front(), 0, reverb);

    Recording recording{std::move(dry)};
    MatchLoudness(recording, head.Number("level", -18), EffectLoudnessWindow);
    // Trimming a loop would change its period. It follows the loudness match, so the threshold
    // applies to final levels.
    if (loopLength == 0) TrimSilentTail(recording.front());
    return recording;
}

} // namespace vg
