/*
 * Parses written phrases into notes timed in bars, and turns their scale degrees into semitones.
 * ParsePhrase feeds a PhraseReader one symbol at a time; the reader collects the steps of a bar
 * and gives them times once the bar closes. MusicalKey is separate: it takes tonic and scale from
 * a line's options and is asked for pitches afterwards. Errors in the text are reported through
 * the RecipeLine.
 */
#include "tools/synth/Notation.h"

#include "tools/synth/RecipeFile.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

constexpr int DegreesPerOctave = 7;
constexpr float SoftHit = 0.45f;

/// Reads a phrase bar by bar: only when a bar closes is it known how long its steps are.
class PhraseReader final {
public:
    PhraseReader(int beats, const RecipeLine& line) : _beats(beats), _line(line) {}

    void Read(char symbol) {
        switch (symbol) {
        case '|': CloseBar(); break;
        case '.': _steps.push_back({}); break;
        case '-': _steps.push_back({.holds = true}); break;
        case 'x': Add({}); break;
        case 'o': Add({.velocity = SoftHit}); break;
        // An accidental is written before its degree and waits in `_accidental` until the next
        // digit takes and resets it.
        case '#': _accidental = 1; break;
        case 'b': _accidental = -1; break;
        // Octave marks follow their note and add up. They reach only notes of the current bar,
        // since closing a bar empties `_steps`.
        case '\'': LastNote().degree += DegreesPerOctave; break;
        case ',': LastNote().degree -= DegreesPerOctave; break;
        case 'M': LastNote().major = true; break;
        case '(':
            // Opens one empty step that Add then fills until the ')', so "(135)" is a single step
            // of three notes.
            _steps.push_back({});
            _stacking = true;
            break;
        case ')': _stacking = false; break;
        default:
            if (symbol < '1' || symbol > '9') _line.Fail(std::string("unexpected '") + symbol + "'");
            Add({.degree = symbol - '1', .accidental = std::exchange(_accidental, 0)});
        }
    }

    Phrase Finish() {
        // The last bar has no '|' after it, so it is closed here. The phrase is moved out, which
        // makes this the reader's last call.
        CloseBar();
        return std::move(_phrase);
    }

private:
    struct Step {
        std::vector<WrittenNote> notes = {};
        bool holds = false;
    };

    void Add(const WrittenNote& note) {
        if (!_stacking) _steps.push_back({});
        _steps.back().notes.push_back(note);
    }

    WrittenNote& LastNote() {
        if (_steps.empty() || _steps.back().notes.empty()) _line.Fail("a mark needs a note before it");
        return _steps.back().notes.back();
    }

    void CloseBar() {
        const int count = static_cast<int>(_steps.size());
        if (_stacking) _line.Fail("a '(' is not closed");
        // The steps must divide the beats or be a multiple of them: with 4 beats, 1, 2, 4, 8 or 12
        // steps pass, while 3 or 6 fail. Testing for 0 first rejects an empty bar and keeps
        // `_beats % count` from dividing by zero.
        if (count == 0 || (count % _beats != 0 && _beats % count != 0))
            _line.Fail("bar " + std::to_string(_phrase.bars + 1) + " has " + std::to_string(count) + " steps");
        // In the second bar `bars` is 1, so the third of four steps starts at 1 + 2/4 = 1.5 and
        // lasts 0.25.
        for (int i = 0; i < count; ++i) Place(_steps[i], _phrase.bars + static_cast<double>(i) / count, 1.0 / count);
        _steps.clear();
        ++_phrase.bars;
    }

    void Place(const Step& step, double start, double length) {
        // A hold leaves the mark where it was, so the loop below lengthens the previous step's
        // notes, even across a bar line. In "1-.3" the first note grows to 0.5; the rest moves the
        // mark past it, and the 3 starts at 0.75.
        if (!step.holds) _firstSounding = _phrase.notes.size();
        for (WrittenNote note : step.notes) {
            note.start = start;
            _phrase.notes.push_back(note);
        }
        for (std::size_t i = _firstSounding; i < _phrase.notes.size(); ++i) _phrase.notes[i].length += length;
    }

    int _beats;
    const RecipeLine& _line;
    Phrase _phrase;
    std::vector<Step> _steps;
    // An index, not a pointer, because `notes` may move as it grows.
    std::size_t _firstSounding = 0;
    int _accidental = 0;
    bool _stacking = false;
};

int ParseTonic(const RecipeLine& line) {
    constexpr std::string_view Names[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const std::string name = line.Option("key").value_or("C");
    const auto found = std::ranges::find(Names, name);
    if (found == std::end(Names)) line.Fail("unknown key '" + name + "'");
    // Keys from G up count down from C, so that an octave means about the same height in every key.
    const int semitones = static_cast<int>(found - Names);
    // G, at index 7, becomes -5, while F# stays 6; the tonic thus lies between -5 and 6.
    return semitones >= 7 ? semitones - 12 : semitones;
}

std::array<int, 7> ParseScale(const RecipeLine& line) {
    constexpr std::pair<std::string_view, std::array<int, 7>> Scales[] = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"lydian", {0, 2, 4, 6, 7, 9, 11}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"hijaz", {0, 1, 4, 5, 7, 8, 10}}};
    const std::string name = line.Option("scale").value_or("major");
    for (const auto& [known, steps] : Scales)
        if (known == name) return steps;
    line.Fail("unknown scale '" + name + "'");
}

} // namespace

Phrase ParsePhrase(std::string_view text, int beats, const RecipeLine& line) {
    PhraseReader reader(beats, line);
    for (const char symbol : text) reader.Read(symbol);
    return reader.Finish();
}

MusicalKey::MusicalKey(const RecipeLine& line) : _tonic(ParseTonic(line)), _scale(ParseScale(line)) {}

int MusicalKey::Pitch(const WrittenNote& note) const { return PitchOfDegree(note.degree) + note.accidental; }

int MusicalKey::PitchOver(const WrittenNote& chord, const WrittenNote& note) const {
    constexpr int Third = 2;
    const int pitch = PitchOfDegree(chord.degree + note.degree);
    // True for a third in any octave: degrees 2, 9 and -5 all pass.
    const bool isThird = (note.degree - Third) % DegreesPerOctave == 0;
    // Only a third of 3 semitones is raised, so a chord that is major already stays as it is. In C
    // major, a major chord on D (degree 1) turns its F, 5, into 6.
    const bool isMinor = PitchOfDegree(chord.degree + Third) - PitchOfDegree(chord.degree) == 3;
    return pitch + note.accidental + (chord.major && isThird && isMinor ? 1 : 0);
}

int MusicalKey::PitchOfDegree(int degree) const {
    // `%` keeps the sign in C++, so the second step brings negative degrees into 0 to 6. Degree -1
    // gives 6 and one octave down: in C major, 11 - 12 = -1, the B below.
    const int inOctave = (degree % DegreesPerOctave + DegreesPerOctave) % DegreesPerOctave;
    return _tonic + _scale[inOctave] + (degree - inOctave) / DegreesPerOctave * 12;
}

} // namespace vg
