/*
 * Bakes the recipes of one folder into another and, if asked, prints a table of the sounds'
 * levels; a wrong call exits with 2, a failed bake with 1.
 */
#include "tools/synth/SoundBakery.h"

#include <cstdio>
#include <exception>
#include <string_view>

namespace {

void PrintMeasurements(const std::vector<vg::BakedSound>& sounds) {
    // The widths here match those of the rows below.
    std::printf("%-28s %8s %9s %6s %5s\n", "sound", "seconds", "loudness", "peak", "seam");
    for (const vg::BakedSound& sound : sounds)
        std::printf("%-28s %8.2f %9.1f %6.1f %5.2f\n", sound.name.c_str(), sound.seconds, sound.loudness, sound.peak,
                    sound.loopSeam);
}

} // namespace

int main(int argc, char** argv) {
    // The flag counts in the third place alone; any other third argument brings up the usage text.
    const bool measure = argc == 4 && std::string_view(argv[3]) == "--measure";
    if (argc != 3 && !measure) {
        std::fputs(
            "Usage: veilgate-synth RECIPES_DIR OUT_DIR [--measure]\n"
            "Bakes the sound recipes that have changed: effects into WAV files, music into Ogg Vorbis; --measure "
            "prints their levels.\n",
            stderr);
        return 2;
    }
    try {
        const auto baked = vg::BakeSounds(argv[1], argv[2], argv[0]);
        if (measure) PrintMeasurements(baked);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
