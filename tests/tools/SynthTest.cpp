/*
 * Bakes recipe text into sound files in a temporary folder and checks the measurements, the note
 * arrangement, the error messages and playback. Most tests go through Bake, which writes one
 * recipe file and bakes it; the arrangement test parses and arranges in memory instead. The
 * playback test then opens the baked folder with a real AudioDevice.
 */
#include "base/files/AssetFiles.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundChannel.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tools/synth/RecipeFile.h"
#include "tools/synth/Samples.h"
#include "tools/synth/Song.h"
#include "tools/synth/SoundBakery.h"

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

struct SynthTest : testing::Test {
    // Both folders outlast the call, so a second Bake in one test replaces the recipe and meets
    // the first one's output.
    std::vector<BakedSound> Bake(std::string_view recipes) {
        folder.Write("in/test.recipe", recipes);
        return BakeSounds(folder.PathOf("in"), folder.PathOf("out"), "");
    }

    TempFolder folder;
};

TEST_F(SynthTest, ShippedSoundsDontClipOrClickAndTheMusicIsLevel) {
    // BakeSounds returns what it baked anew, so a fresh output folder is what brings the whole
    // shipped set into this loop.
    for (const BakedSound& sound : BakeSounds(*AssetFiles().PathOf("audio"), folder.Path(), "")) {
        SCOPED_TRACE(sound.name);
        EXPECT_LT(sound.peak, -1);
        EXPECT_LE(sound.loopSeam, 1);
        EXPECT_GT(sound.loudness, -30);
        if (!sound.name.starts_with("music/")) continue;
        EXPECT_GE(sound.seconds, 30);
        EXPECT_NEAR(sound.loudness, -21, 1);
    }
}

TEST_F(SynthTest, NotesFollowKeyChordsAndTies) {
    const auto recipes = ParseRecipes("test", R"(music m key=A scale=minor tempo=60
      melody lead octave=4 gate=1
      bass low octave=3
      section A
        chords 1 | 5M
        lead 1 - #7, 3 | - - . 8
        low 1 3)");
    const Song song = ArrangeSong(recipes.front(), {{"lead", {}}, {"low", {}}});
    const auto pitch = [](int expected) { return Field(&SongNote::pitch, expected); };
    EXPECT_EQ(song.seconds, 8);
    // The lead counts degrees from the key: 1 is 57, and #7, is the minor seventh 67, raised to 68
    // and dropped an octave to 56. The 3 on the last beat is tied over the bar line by two dashes,
    // hence length 3.
    ASSERT_THAT(song.parts[0].notes, ElementsAre(pitch(57), pitch(56), pitch(60), pitch(69)));
    EXPECT_EQ(song.parts[0].notes[2].length, 3);
    // The bass counts from the chord and repeats its one bar: 45 and 48 over chord 1, then 52 and
    // its major third 56 over 5M.
    EXPECT_THAT(song.parts[1].notes, ElementsAre(pitch(45), pitch(48), pitch(52), pitch(56)));
}

TEST_F(SynthTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    EXPECT_EQ(Bake("effect a\n sine hold=0.1\neffect b\n saw hold=0.1\neffect c\n saw hold=0.1").size(), 3u);
    // The added comment line moves effect a without changing it, so b alone is baked again.
    EXPECT_THAT(Bake("// New.\neffect a\n sine hold=0.1\neffect b\n saw hold=0.2"),
                ElementsAre(Field(&BakedSound::name, "b")));
    EXPECT_FALSE(folder.Has("out/c.wav"));
}

TEST_F(SynthTest, MistakesNameTheirLine) {
    for (const char* recipe : {"effect a\n wobble", "effect a\n sine hz=high", "effect a\n sine volume=1",
                               "effect a\n play kazoo 1", "\neffect ../a", "music a tempo=90\n chords 1"})
        EXPECT_THAT([&] { Bake(recipe); }, testing::ThrowsMessage<std::exception>(HasSubstr("test.recipe:2")))
            << recipe;
}

TEST_F(SynthTest, BakedSoundsPlayWithOrWithoutACardAndMissingOnesAreLoggedOnce) {
    const auto baked =
        Bake("instrument lead\n sine hold=0.2\neffect beep\n sine hold=0.1\n"
             "music tune key=A tempo=120\n melody lead\n section A\n  chords 1 | 5\n  lead 1 3 5 8 | 5 3 1 -");
    ASSERT_THAT(baked, ElementsAre(Field(&BakedSound::name, "beep"), Field(&BakedSound::name, "tune")));
    // Music is compressed, to the last sample.
    OggVorbis_File music;
    ASSERT_EQ(ov_fopen(folder.PathOf("out/tune.ogg").c_str(), &music), 0);
    EXPECT_EQ(ov_pcm_total(&music, -1), std::lround(baked[1].seconds * SampleRate));
    ov_clear(&music);
    // OpenAL Soft reads this when it starts, so it must be set before the first device opens; its
    // null driver needs no sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Speakers}) {
        LogCapture log;
        AudioDevice device(folder.PathOf("out"), output);
        EXPECT_EQ(device.IsSilent(), output == AudioOutput::Silent);
        SoundChannel channel(device);
        const Sound* beep = device.Find("beep");
        ASSERT_TRUE(beep);
        channel.PlayOneShot(*beep, 2);
        device.SetPaused(true);
        channel.PlayLoop(*beep);
        device.SetPaused(false);
        EXPECT_TRUE(channel.IsLooping());
        const Sound* tune = device.Find("tune");
        ASSERT_TRUE(tune && tune->IsStreamed());
        channel.PlayLoop(*tune);
        std::this_thread::sleep_for(std::chrono::milliseconds(120));
        channel.PlayOneShot(*beep);
        channel.PlayLoop(*tune);
        channel.Stop();
        EXPECT_THAT(log.errors, IsEmpty());

        // The first lookup fails, so || makes the second, and still one error is logged.
        EXPECT_FALSE(device.Find("boop") || device.Find("boop"));
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("boop.wav")));
    }
}

} // namespace
} // namespace vg
