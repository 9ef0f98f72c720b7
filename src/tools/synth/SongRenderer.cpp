/*
 * Mixes a song's parts into one stereo loop of fixed length. Each part is played dry and mono,
 * measured, and given the gain that brings it to its level; that gain then also scales its echoes
 * and its share of the reverb. All parts share one room, which is added after the dry mix, and the
 * loudness of the whole is set last.
 */
#include "tools/synth/SongRenderer.h"

#include "tools/synth/Reverb.h"
#include "tools/synth/Song.h"

#include <cmath>
#include <numbers>

namespace vg {
namespace {

constexpr float SongLevel = -21;
constexpr float PartLoudnessWindow = 1.5f;

Samples PlayPart(const SongPart& part, std::size_t length) {
    // A tune repeats a handful of notes, so each pitch and length (in milliseconds) is rendered once.
    std::map<std::pair<int, long>, Samples> rendered;
    Samples loop(length);
    for (const SongNote& note : part.notes) {
        // Lengths of 0.2501 and 0.2504 seconds both round to 250 and share the first one's
        // rendering. Velocity is left out of the key, as it is applied while mixing.
        const auto [entry, isNew] = rendered.try_emplace({note.pitch, std::lround(note.length * 1000)});
        if (isNew) entry->second = RenderNote(*part.instrument, note.pitch, note.length);
        MixLooping(loop, entry->second, SampleCount(note.start), note.velocity);
    }
    return loop;
}

void MixPanned(Recording& mix, const Samples& part, std::size_t delay, float gain, float pan) {
    // Keeps the power equal at any pan: -1 is left alone, 0 gives both sides 0.707, and 1 is right
    // alone.
    const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
    MixLooping(mix[0], part, delay, gain * std::cos(angle));
    MixLooping(mix[1], part, delay, gain * std::sin(angle));
}

/// Three repeats, a dotted eighth apart, on alternate sides.
void MixEchoes(Recording& mix, const Samples& part, float gain, double beatSeconds) {
    float side = 0.7f;
    // At half a second a beat, the repeats come after 0.375, 0.75 and 1.125 seconds, with gains of
    // 1, 0.45 and 0.2025 times the first.
    for (int repeat = 1; repeat <= 3; ++repeat, side = -side, gain *= 0.45f)
        MixPanned(mix, part, SampleCount(0.75 * beatSeconds * repeat), gain, side);
}

} // namespace

Recording RenderSong(const Song& song) {
    const std::size_t length = SampleCount(song.seconds);
    Recording mix(2, Samples(length));
    Samples sentToRoom(length);
    for (const SongPart& part : song.parts) {
        const Samples played = PlayPart(part, length);
        const float gain = DecibelsToGain(part.level - Loudness(played, PartLoudnessWindow));
        MixPanned(mix, played, 0, gain, part.pan);
        if (part.echo > 0) MixEchoes(mix, played, gain * part.echo, song.beatSeconds);
        // Sent before panning and without the echoes, so the room hears each part in the middle.
        MixLooping(sentToRoom, played, 0, gain * part.reverb);
    }

    const Recording room = Reverberate(sentToRoom, song.roomSeconds);
    for (std::size_t side = 0; side < mix.size(); ++side) MixLooping(mix[side], room[side], 0, 1);
    MatchLoudness(mix, SongLevel, SongLoudnessWindow);
    return mix;
}

} // namespace vg
