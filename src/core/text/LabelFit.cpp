/*
 * Finds the largest font size, up to the authored one, at which a text takes no more lines than
 * its source text did and no word is wider than the label. Words are measured once at the authored
 * size and scaled, while lines are laid out anew for each size tried. A binary search between a
 * floor and the authored size settles the result.
 */
#include "core/text/LabelFit.h"

#include "base/text/StringUtils.h"
#include "base/text/Utf8.h"
#include "engine/text/Typesetter.h"

#include <algorithm>

namespace vg {
namespace {

// A share of the font size: at size 50, a word may be 1 unit wider than the label.
constexpr float WidthTolerance = 0.02f;
// Each step halves the range: between 20 and 40, six steps leave a gap of about 0.31.
constexpr int SearchSteps = 6;

struct ScriptRange {
    char32_t first;
    char32_t last;
    /// Korean is dense, but has spaces between its words.
    bool breaksPerCharacter;
};

constexpr ScriptRange DenseScripts[] = {{0x1100, 0x11FF, false}, {0x3000, 0x30FF, true},  {0x3400, 0x4DBF, true},
                                        {0x4E00, 0x9FFF, true},  {0xAC00, 0xD7AF, false}, {0xF900, 0xFAFF, true},
                                        {0xFF00, 0xFFEF, true}};

const ScriptRange* FindDenseScript(char32_t character) {
    for (const ScriptRange& range : DenseScripts)
        if (character >= range.first && character <= range.last) return &range;
    return nullptr;
}

bool HasDenseScript(std::string_view value) {
    while (!value.empty())
        if (FindDenseScript(TakeUtf8Character(value))) return true;
    return false;
}

// Removes one tag from the front, such as "<b>". A lone "<", an empty "<>" and a "<" that meets
// another "<" before its ">" stay in place as plain text.
bool SkipRichTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || end == 1 || text[end] != '>') return false;
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

float LabelFit::FitToSourceLines(std::string_view sourceText, std::string_view value, float minRatio) const {
    const float authoredSize = _authored.size;
    if (_width <= 0 || sourceText.empty() || value.empty()) return authoredSize;
    // A source that itself overflows is no yardstick.
    if (!WordsFit(LongestWordWidth(sourceText), authoredSize)) return authoredSize;

    const int sourceLines = LineCount(sourceText, authoredSize);
    const float longestWord = LongestWordWidth(value);
    const auto fits = [&](float size) {
        // Width is taken to grow in proportion to size: a word 120 wide at size 40 counts as 90 at
        // size 30.
        return WordsFit(longestWord * size / authoredSize, size) && LineCount(value, size) <= sourceLines;
    };
    if (fits(authoredSize)) return authoredSize;

    // The floor itself is never tested. If no size tried fits, `low` stays there and is returned,
    // so the text may still overflow.
    float low = ShrinkFloor(authoredSize, minRatio, value);
    float high = authoredSize;
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

int LabelFit::LineCount(std::string_view value, float fontSize) const {
    TextLayout layout;
    _typesetter.Layout(value, StyleAt(fontSize), {_width, Typesetter::Unbounded}, layout);
    return layout.lineCount;
}

float LabelFit::ShrinkFloor(float authoredSize, float minRatio, std::string_view value) {
    const float readable = HasDenseScript(value) ? DenseScriptMinFontSize : 0;
    // Size 30 with a ratio of 0.5 gives 15. A dense script can raise that to its readable minimum,
    // but never above the authored size, which would turn the search range around.
    return std::min(std::max(authoredSize * minRatio, readable), authoredSize);
}

// Splits a text into the pieces that a line break can't divide. "well-known <b>fact</b>" gives
// "well-", "known" and "fact": the hyphen stays with the piece it ends, while spaces and tags are
// dropped.
std::vector<std::string> LabelFit::BreakUnits(std::string_view value) {
    std::vector<std::string> units(1);
    while (!value.empty()) {
        if (SkipRichTag(value)) {
            units.emplace_back();
            continue;
        }
        const std::string_view before = value;
        const ScriptRange* script = FindDenseScript(TakeUtf8Character(value));
        // The bytes just consumed, which trim to nothing for whitespace; that is how a space ends
        // a unit below.
        const std::string_view character = StringUtils::Trim(before.substr(0, before.size() - value.size()));
        const bool standsAlone = script && script->breaksPerCharacter;
        // Opens a new unit before the character, and the line below opens another after it, so it
        // shares a unit with neither neighbour.
        if (standsAlone) units.emplace_back();
        units.back() += character;
        if (standsAlone || character.empty() || character == "-") units.emplace_back();
    }
    // Tags, spaces and neighbouring breaks leave empty units behind.
    std::erase(units, "");
    return units;
}

float LabelFit::LongestWordWidth(std::string_view value) const {
    float longest = 0;
    for (const std::string& word : BreakUnits(value))
        longest = std::max(longest, _typesetter.Measure(word, _authored).x);
    return longest;
}

bool LabelFit::WordsFit(float longestWordWidth, float fontSize) const {
    return longestWordWidth <= fontSize * WidthTolerance + _width;
}

TextStyle LabelFit::StyleAt(float fontSize) const {
    TextStyle style = _authored;
    // The minimum moves along with the size, so that lines are counted at exactly the size being
    // tried.
    style.size = style.minSize = fontSize;
    return style;
}

} // namespace vg
