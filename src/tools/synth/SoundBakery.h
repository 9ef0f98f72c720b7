#pragma once

#include <string>
#include <vector>

namespace vg {

/// What was measured on a freshly baked sound.
struct BakedSound {
    std::string name;
    float seconds = 0;
    float loudness = 0; ///< Decibels below full scale.
    float peak = 0;     ///< Decibels below full scale.
    float loopSeam = 0; ///< Above 1, the sound clicks when it loops.
};

/// Bakes every `.recipe` file under `recipeFolder` into sound files under `outputFolder` (the effects as WAV, the music
/// as Ogg Vorbis), and removes those whose recipe is gone. A sound is left alone while its recipe, the instruments and
/// `synthesiserFile` (this program) are unchanged.
/// A broken recipe throws an error that names its file and line.
std::vector<BakedSound> BakeSounds(const std::string& recipeFolder, const std::string& outputFolder,
                                   const std::string& synthesiserFile);

} // namespace vg
