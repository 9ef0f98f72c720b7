#pragma once

#include "tools/synth/SoundLayer.h"

namespace vg {

struct Recipe;

/// One note that a part plays: when, for how long, how high and how hard.
struct SongNote {
    double start = 0; ///< Seconds.
    float length = 0; ///< Seconds.
    int pitch = 0;
    float velocity = 1;
};

/// One player of a song, with the notes of all sections and a place in the mix.
struct SongPart {
    const Instrument* instrument = nullptr;
    std::vector<SongNote> notes;
    float level = 0; ///< Decibels of loudness against the other parts, whatever the instrument.
    float pan = 0;   ///< -1 is left, 1 right.
    float reverb = 0;
    float echo = 0;
};

/// A `music` recipe, written out as notes in time.
struct Song {
    std::vector<SongPart> parts;
    double seconds = 0;
    double beatSeconds = 0;
    float roomSeconds = 0;
};

[[nodiscard]] Song ArrangeSong(const Recipe& recipe, const Instruments& instruments);

} // namespace vg
