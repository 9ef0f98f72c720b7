/*
 * Writes a music recipe out as notes in seconds. `Arranger` reads the lines in order, collecting
 * players and sections, and `Finish` then lays the sections end to end and plays each part's
 * phrase over the section's chords. Positions are counted in bars until `Seconds` turns them into
 * time, which is where tempo and swing come in. A player and its song part share one index, so the
 * two lists must grow together.
 */
#include "tools/synth/Song.h"

#include "tools/synth/Notation.h"
#include "tools/synth/RecipeFile.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// How a part reads its lines, and how it is mixed unless the recipe says otherwise.
struct Role {
    std::string_view keyword;
    bool followsChords;
    /// Notes are moved by octaves into the one around the part's own, so that chords change by small steps.
    bool staysClose;
    // Defaults for the options of the same names. The gate is the share of its written length for
    // which a note sounds.
    float octave, level, reverb, gate;
};

// Players keep pointers into this table.
constexpr Role Roles[] = {
    {"melody", false, false, 5, 0, 0.3f, 0.92f},  {"bass", true, false, 2, -2, 0, 0.85f},
    {"harmony", true, true, 4, -7, 0.35f, 0.95f}, {"arpeggio", true, false, 4, -9, 0.35f, 0.8f},
    {"drum", false, false, 4, -6, 0.1f, 1},
};

struct Player {
    std::string name;
    const Role* role;
    int basePitch;
    float gate;
};

/// Lines by part name; the one named "chords" sets the section's length and harmony.
using Section = std::map<std::string, Phrase>;

class Arranger final {
public:
    Arranger(const RecipeLine& head, const Instruments& instruments)
        : _instruments(instruments),
          _key(head),
          _beats(static_cast<int>(head.Number("beats", 4))),
          _swing(head.Number("swing", 0)) {
        // The tempo has no usable default: a missing one reads as 0 and fails below. Beats are cut
        // to a whole number before the check, so 0.5 fails too.
        head.AllowOptions({"key", "scale", "tempo", "beats", "swing", "room"});
        if (_beats < 1 || head.Number("tempo", 0) <= 0) head.Fail("music needs a tempo and beats above 0");
        _song.beatSeconds = 60.0 / head.Number("tempo", 0);
        _song.roomSeconds = head.Number("room", 1.5f);
    }

    void Read(const RecipeLine& line) {
        // Role keywords and `section` are matched first, which reserves them. Any other keyword is
        // taken as `chords` or the name of a part.
        if (const auto role = std::ranges::find(Roles, line.Keyword(), &Role::keyword); role != std::end(Roles))
            AddPlayer(*role, line);
        else if (line.Keyword() == "section")
            BeginSection(line);
        else
            AddLine(line);
    }

    // Call it once, after the last line, as it moves the song out of the arranger.
    Song Finish(const RecipeLine& head) {
        if (_sections.empty()) head.Fail("music needs a section");
        int bar = 0;
        for (const auto& [name, section] : _sections) {
            const auto chords = section.find("chords");
            // `ChordAt` relies on there being at least one chord.
            if (chords == section.end() || chords->second.notes.empty())
                head.Fail("section " + name + " has no chords");
            for (std::size_t i = 0; i < _players.size(); ++i)
                if (const auto phrase = section.find(_players[i].name); phrase != section.end())
                    Play(i, phrase->second, chords->second, bar);
            bar += chords->second.bars;
        }
        _song.seconds = Seconds(bar);
        return std::move(_song);
    }

private:
    void AddPlayer(const Role& role, const RecipeLine& line) {
        line.AllowOptions({"octave", "level", "pan", "reverb", "echo", "gate"});
        // Octave 4 gives 12 * 5 = 60, which is middle C in MIDI numbering.
        _players.push_back({line.Word(0), &role, 12 * (static_cast<int>(line.Number("octave", role.octave)) + 1),
                            line.Number("gate", role.gate)});
        // Must follow the player's own entry without a gap, as `Play` finds the part by the
        // player's index. The part stores the instrument's address, not a copy.
        _song.parts.push_back({&FindInstrument(_instruments, line, 0),
                               {},
                               line.Number("level", role.level),
                               line.Number("pan", 0),
                               line.Number("reverb", role.reverb),
                               line.Number("echo", 0)});
    }

    void BeginSection(const RecipeLine& line) {
        line.AllowOptions({"like"});
        Section section;
        if (const auto like = line.Option("like")) {
            const auto model = std::ranges::find(_sections, *like, &std::pair<std::string, Section>::first);
            if (model == _sections.end()) line.Fail("no section '" + *like + "' above");
            // Copies the chords and all phrases as they stand; lines below then replace single
            // ones, and the model stays as it was.
            section = model->second;
        }
        _sections.emplace_back(line.Word(0), std::move(section));
    }

    void AddLine(const RecipeLine& line) {
        line.AllowOptions({"doubles"});
        const std::string& name = line.Keyword();
        // A part has to be declared above its first notes.
        if (name != "chords" && std::ranges::find(_players, name, &Player::name) == _players.end())
            line.Fail("no part plays '" + name + "'");
        if (_sections.empty()) line.Fail("notes need a section above them");
        Section& section = _sections.back().second;
        const auto doubled = line.Option("doubles");
        if (doubled && !section.contains(*doubled)) line.Fail("'" + *doubled + "' has no notes in this section");
        // The doubled phrase is copied, so replacing the original later doesn't change this one. A
        // second line for the same part replaces the first.
        section[name] = doubled ? section.at(*doubled) : ParsePhrase(line.WordsFrom(0), _beats, line);
    }

    /// Repeats the phrase until the section is full.
    void Play(std::size_t part, const Phrase& phrase, const Phrase& chords, int firstBar) {
        const Player& player = _players[part];
        // Over 8 bars of chords, a phrase of 2 bars starts at 0, 2, 4 and 6. The last round is cut
        // where the chords end, but a note begun before that may ring past it. Stopping at the
        // first late note relies on the notes being in order of their start.
        for (int bar = 0; bar < chords.bars; bar += phrase.bars) {
            for (const WrittenNote& note : phrase.notes) {
                const double start = bar + note.start;
                if (start >= chords.bars) break;
                const double from = Seconds(firstBar + start);
                // The end is placed in time on its own, so swing moves it as it moves a start; the
                // gate then shortens the result.
                const double length = (Seconds(firstBar + start + note.length) - from) * player.gate;
                _song.parts[part].notes.push_back({from, static_cast<float>(length),
                                                   player.basePitch + Pitch(*player.role, note, ChordAt(chords, start)),
                                                   note.velocity * Accent(start)});
            }
        }
    }

    [[nodiscard]] int Pitch(const Role& role, const WrittenNote& note, const WrittenNote& chord) const {
        if (!role.followsChords) return _key.Pitch(note);
        const int pitch = _key.PitchOver(chord, note);
        // Otherwise the pattern keeps its shape, and only its root is brought near.
        const int anchor = role.staysClose ? pitch : _key.PitchOver(chord, {});
        constexpr int Lowest = -4;
        // Moves by whole octaves until the anchor lies from -4 to 7 around the player's base
        // pitch: 9 becomes -3, and -5 becomes 7. `floor` is needed for anchors below -4, where a
        // plain cast would round the wrong way.
        return pitch - 12 * static_cast<int>(std::floor((anchor - Lowest) / 12.0));
    }

    static const WrittenNote& ChordAt(const Phrase& chords, double bar) {
        // Finds the first chord that starts later and steps back to the one in force. The small
        // margin lets a note right on a change take the new chord despite rounding. Before the
        // first chord, the first one is used.
        const auto after = std::ranges::upper_bound(chords.notes, bar + 1e-6, {}, &WrittenNote::start);
        return after == chords.notes.begin() ? *after : *std::prev(after);
    }

    /// Notes between the beats are a little softer, as a player would make them.
    [[nodiscard]] float Accent(double bar) const {
        const double beat = bar * _beats;
        // In bars of 4 beats, 0.25 is beat 1 and keeps its full strength, while 0.125 is beat 0.5
        // and gets 0.85.
        return std::abs(beat - std::round(beat)) < 1e-6 ? 1 : 0.85f;
    }

    /// Swing stretches the first half of each beat at the cost of the second.
    [[nodiscard]] double Seconds(double bar) const {
        const double beat = bar * _beats;
        const double within = beat - std::floor(beat);
        // The shift is zero on each beat and largest halfway, so the tempo holds. With a swing of
        // 0.3, beat 0.5 moves to 0.65. Swing has to stay between -1 and 1, or time would stand
        // still or run backwards within a beat.
        return (beat + _swing * std::min(within, 1 - within)) * _song.beatSeconds;
    }

    const Instruments& _instruments;
    MusicalKey _key;
    int _beats;
    double _swing;
    std::vector<Player> _players;
    // A list and not a map, because sections play in the order in which they are written.
    std::vector<std::pair<std::string, Section>> _sections;
    Song _song;
};

} // namespace

Song ArrangeSong(const Recipe& recipe, const Instruments& instruments) {
    Arranger arranger(recipe.head, instruments);
    // Nothing is placed in time until all lines are read, so a section's chords may stand below
    // the phrases that need them.
    for (const RecipeLine& line : recipe.body) arranger.Read(line);
    return arranger.Finish(recipe.head);
}

} // namespace vg
