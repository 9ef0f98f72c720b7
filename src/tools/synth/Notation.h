#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace vg {

class RecipeLine;

/// A note or a chord root as written: a degree of the scale, not yet a pitch.
struct WrittenNote {
    double start = 0;  ///< In bars.
    double length = 0; ///< In bars.
    int degree = 0;    ///< 0 is the first degree; 7 is the same an octave up.
    int accidental = 0;
    bool major = false; ///< On a chord: its third is major, whatever the scale says.
    float velocity = 1;
};

/// A line of music. `bars` also counts the rests at its end.
struct Phrase {
    std::vector<WrittenNote> notes;
    int bars = 0;
};

/// Reads the notation that assets/audio/README.md describes. The steps of a bar must fit its `beats`.
[[nodiscard]] Phrase ParsePhrase(std::string_view text, int beats, const RecipeLine& line);

/// A key, from a line's `key` and `scale` options. It turns degrees into pitches.
class MusicalKey final {
public:
    explicit MusicalKey(const RecipeLine& line);

    /// Semitones from the C of the part's octave.
    [[nodiscard]] int Pitch(const WrittenNote& note) const;
    /// The same, with the note's degree counted from the root of `chord`.
    [[nodiscard]] int PitchOver(const WrittenNote& chord, const WrittenNote& note) const;

private:
    [[nodiscard]] int PitchOfDegree(int degree) const;

    int _tonic = 0;
    std::array<int, 7> _scale{};
};

} // namespace vg
