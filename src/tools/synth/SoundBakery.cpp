/*
 * Bakes the recipes that have changed into sound files and clears away files that no recipe
 * accounts for. `BakeSounds` reads all recipes, compares a hash for each sound with the stamps of
 * the last run, and hands the outdated ones to a few threads. Each thread renders, encodes, writes
 * and measures one sound at a time. The new stamps are written only once all baking has succeeded.
 */
#include "tools/synth/SoundBakery.h"

#include "tools/synth/EffectRenderer.h"
#include "tools/synth/RecipeFile.h"
#include "tools/synth/Song.h"
#include "tools/synth/SongRenderer.h"
#include "tools/synth/Vorbis.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>
#include <sstream>

namespace vg {
namespace {

namespace fs = std::filesystem;

constexpr int WorkerCount = 4;
constexpr const char* StampFile = "stamps.txt";

/// By sound name, a hash of everything that the sound was baked from.
using Stamps = std::map<std::string, std::size_t>;

// The instruments' text is kept because it goes into the stamp of each sound, whichever
// instruments that sound uses.
struct Cookbook {
    Instruments instruments;
    std::string instrumentText;
    std::map<std::string, Recipe> sounds;
};

/// Empty when the file can't be read.
std::string ReadAll(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    // Sound names may hold slashes, as in `sfx/Win`, so the folder may not exist yet.
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test reports a full disk here; left to the destructor, the failure would
    // go unnoticed.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void AddRecipe(Cookbook& book, const Recipe& recipe) {
    const RecipeLine& head = recipe.head;
    const std::string& name = head.Word(0);
    if (head.Keyword() == "instrument") {
        if (book.instruments.contains(name)) head.Fail("'" + name + "' is defined twice");
        for (const RecipeLine& line : recipe.body) book.instruments[name].push_back(ParseLayer(line));
        book.instrumentText += recipe.text;
    } else if (head.Keyword() != "effect" && head.Keyword() != "music") {
        head.Fail("expected 'instrument', 'effect' or 'music'");
    } else if (name.starts_with('/') || name.find('.') != std::string::npos) {
        // Joining a path that starts with `/` would drop the output folder, and ruling out dots
        // rules out `..` as well.
        head.Fail("a sound's name must stay inside the output folder");
    } else if (!book.sounds.emplace(name, recipe).second) {
        // Effects and music share one set of names, apart from that of the instruments.
        head.Fail("'" + name + "' is defined twice");
    }
}

Cookbook ReadCookbook(const fs::path& folder) {
    // A directory is listed in no fixed order. Sorting the paths keeps the instruments' text, and
    // with it the stamps, the same from run to run.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".recipe") files.insert(entry.path());
    Cookbook book;
    for (const fs::path& file : files)
        for (const Recipe& recipe : ParseRecipes(file.string(), ReadAll(file))) AddRecipe(book, recipe);
    return book;
}

Stamps ReadStamps(const fs::path& folder) {
    Stamps stamps;
    // Without a stamp file this reads nothing, and so everything is baked.
    std::ifstream file(folder / StampFile);
    // Works because a name is a single word of a recipe line and holds no spaces.
    for (std::string name; file >> name;) file >> stamps[name];
    return stamps;
}

void WriteStamps(const fs::path& folder, const Stamps& stamps) {
    std::string text;
    for (const auto& [name, stamp] : stamps) text += name + ' ' + std::to_string(stamp) + '\n';
    WriteAll(folder / StampFile, text);
}

/// Music is long, and ships compressed. The effects are short, and are played from their samples as they are.
constexpr float MusicQuality = 0.3f;

bool IsMusic(const Recipe& recipe) { return recipe.head.Keyword() == "music"; }

fs::path SoundPath(const fs::path& folder, const std::string& name, bool isMusic) {
    return folder / (name + (isMusic ? ".ogg" : ".wav"));
}

BakedSound Bake(const Recipe& recipe, const Instruments& instruments, const fs::path& folder) {
    const std::string& name = recipe.head.Word(0);
    const bool isMusic = IsMusic(recipe);
    const Recording sound = isMusic ? RenderSong(ArrangeSong(recipe, instruments)) : RenderEffect(recipe, instruments);
    WriteAll(SoundPath(folder, name, isMusic), isMusic ? EncodeVorbis(sound, MusicQuality) : EncodeWav(sound));
    // Length and loudness are taken from the first channel, while peak and seam cover all of them.
    return {name, static_cast<float>(sound.front().size()) / SampleRate,
            Loudness(sound.front(), isMusic ? SongLoudnessWindow : EffectLoudnessWindow), GainToDecibels(Peak(sound)),
            LoopSeam(sound)};
}

std::vector<BakedSound> BakeInParallel(const std::vector<const Recipe*>& recipes, const Instruments& instruments,
                                       const fs::path& folder) {
    // Sized in advance, so that each job writes to a slot of its own without a lock and the
    // results keep the order of the recipes.
    std::vector<BakedSound> baked(recipes.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < WorkerCount; ++i)
        workers.push_back(std::async(std::launch::async, [&] {
            // The atomic counter hands out each index once. A worker stops when it draws one past
            // the end.
            for (std::size_t job = next++; job < recipes.size(); job = next++)
                baked[job] = Bake(*recipes[job], instruments, folder);
        }));
    // `get` passes on what a worker threw. The remaining futures then wait for their threads when
    // destroyed, before the locals that those threads use are gone.
    for (auto& worker : workers) worker.get();
    return baked;
}

} // namespace

std::vector<BakedSound> BakeSounds(const std::string& recipeFolder, const std::string& outputFolder,
                                   const std::string& synthesiserFile) {
    const std::hash<std::string> hash;
    const Cookbook book = ReadCookbook(recipeFolder);
    // Part of each stamp, so a new build of the program or an edit to any instrument bakes all
    // sounds again.
    const std::string shared = std::to_string(hash(ReadAll(synthesiserFile))) + book.instrumentText;
    const Stamps before = ReadStamps(outputFolder);

    Stamps after;
    std::vector<const Recipe*> changed;
    for (const auto& [name, recipe] : book.sounds) {
        after[name] = hash(shared + recipe.text);
        const bool isFresh = before.contains(name) && before.at(name) == after[name];
        // A sound is also baked if its file has been deleted. The pointers lead into `book`, which
        // stays unchanged until the baking is done.
        if (!isFresh || !fs::exists(SoundPath(outputFolder, name, IsMusic(recipe)))) changed.push_back(&recipe);
        // What was baked in the other form before.
        fs::remove(SoundPath(outputFolder, name, !IsMusic(recipe)));
    }
    // Sounds whose recipe is gone may have been of either kind, so both files are tried; removing
    // one that doesn't exist is no error.
    for (const auto& [name, stamp] : before)
        if (!after.contains(name))
            for (const bool isMusic : {false, true}) fs::remove(SoundPath(outputFolder, name, isMusic));

    std::vector<BakedSound> baked = BakeInParallel(changed, book.instruments, outputFolder);
    // Comes after the baking on purpose: if a recipe throws, the old stamps remain and the changed
    // sounds are baked again next time.
    if (after != before) WriteStamps(outputFolder, after);
    return baked;
}

} // namespace vg
