/*
 * Shows the text of a key in a label, refreshes it when the language changes, and shrinks a
 * translation that would take more lines than the source text. `Refresh` looks up the text and
 * hands it to `Apply`, which picks the size, using `FitToSourceLines` for fixed-size labels
 * outside the source language. The size is always worked out from the one captured at
 * construction, so repeated changes of language don't add up. Measuring borrows the label itself,
 * with `AtSize` putting its style back.
 */
#include "core/text/LocalizedLabel.h"

#include "base/text/StringUtils.h"
#include "base/text/Utf8.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

struct ScriptRange {
    char32_t first;
    char32_t last;
    /// Korean is dense, but has spaces between its words.
    bool breaksPerCharacter;
};

constexpr ScriptRange DenseScripts[] = {{0x1100, 0x11FF, false}, {0x3000, 0x30FF, true},  {0x3400, 0x4DBF, true},
                                        {0x4E00, 0x9FFF, true},  {0xAC00, 0xD7AF, false}, {0xF900, 0xFAFF, true},
                                        {0xFF00, 0xFFEF, true}};

// Both ends belong to a range. The pointer leads into the constant table, so it stays valid.
const ScriptRange* FindDenseScript(char32_t character) {
    for (const ScriptRange& range : DenseScripts)
        if (character >= range.first && character <= range.last) return &range;
    return nullptr;
}

bool SkipRichTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // Stopping at either bracket tells a tag from a plain "<": in "a < b" no ">" follows, and in
    // "<a<b>" another "<" comes first. Then the text isn't advanced, and the bracket counts as an
    // ordinary character.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || end == 1 || text[end] != '>') return false;
    text.remove_prefix(end + 1);
    return true;
}

/// Holds a label at one size, not shrinking by itself, for as long as it lives.
class AtSize final {
public:
    AtSize(Label& label, float fontSize) : _label(label), _kept(label.Style()) {
        TextStyle style = _kept;
        // Equal sizes leave no range to shrink in, so the measurement is taken at exactly this
        // size.
        style.size = style.minSize = fontSize;
        _label.SetStyle(style);
    }
    AtSize(const AtSize&) = delete;
    AtSize& operator=(const AtSize&) = delete;
    ~AtSize() { _label.SetStyle(_kept); }

private:
    Label& _label;
    TextStyle _kept;
};

} // namespace

std::string LocalizedLabel::Sizing::ToString() const {
    // Gives "auto 18-36" or "fixed 24".
    return autoSize ? fmt::format("auto {:.0f}-{:.0f}", min, max) : fmt::format("fixed {:.0f}", fontSize);
}

LocalizedLabel::LocalizedLabel(Node& node, Deps deps, std::string key, float minSizeRatio)
    : Behaviour(node),
      _deps(deps),
      _label(node.Get<Label>()),
      _key(std::move(key)),
      _minSizeRatio(minSizeRatio),
      _authored(Capture(_label)),
      _shownText(_label.Text()) {}

void LocalizedLabel::OnEnable() {
    _localeChanged = Loc::LocaleChanged.Subscribe(this, &LocalizedLabel::Refresh);
    // Catches up with a language change that came while the label was disabled and not subscribed.
    Refresh();
}

void LocalizedLabel::OnDisable() { _localeChanged.Reset(); }

void LocalizedLabel::Refresh() {
    // Once code has given the label a text of its own, the key no longer speaks for it.
    if (_key.empty() || _label.Text() != _shownText) return;
    const std::optional<std::string_view> text = Loc::TryGet(_key);
    // With no text for the key, the label keeps what it shows.
    if (!text) return;
    // Remembered so that the next refresh can tell this text from one set by other code.
    _shownText = *text;
    const bool isSourceLocale = Loc::LocaleCode() == Loc::SourceLocaleCode;
    Apply(_label, _authored, _deps.localization.SourceText(_key), _shownText, isSourceLocale, _minSizeRatio);
    // Without a width, nothing could be fitted, so `OnSizeChanged` tries again. Auto-sized labels
    // don't need this.
    _waitsForWidth = !_authored.autoSize && ContentWidth(_label) <= 0;
}

// A label that is laid out after it was localized is fitted once it has a width.
void LocalizedLabel::OnSizeChanged() {
    if (_waitsForWidth) Refresh();
}

LocalizedLabel::Sizing LocalizedLabel::Capture(const Label& label) {
    const TextStyle& style = label.Style();
    // A minimum of zero, or one equal to the size, means a fixed size.
    return {.autoSize = style.minSize > 0 && style.minSize < style.size,
            .fontSize = style.size,
            .min = style.minSize,
            .max = style.size};
}

float LocalizedLabel::ContentWidth(const Label& label) { return label.GetNode().Size().x; }

bool LocalizedLabel::Apply(Label& label, const Sizing& authored, std::string_view sourceText, std::string_view value,
                           bool isSourceLocale, float minRatio) {
    TextStyle style = label.Style();
    bool shrunk = false;
    if (authored.autoSize) {
        // The full range is restored, and the label does its own shrinking.
        style.size = authored.max;
        style.minSize = authored.min;
    } else {
        style.size = style.minSize =
            isSourceLocale ? authored.fontSize
                           : FitToSourceLines(label, authored.fontSize, sourceText, value, minRatio, shrunk);
    }
    // A label that comes back into sight as it was keeps what it has worked out.
    if (style.size != label.Style().size || style.minSize != label.Style().minSize) label.SetStyle(style);
    label.SetText(value);
    return shrunk;
}

float LocalizedLabel::FitToSourceLines(Label& label, float authoredSize, std::string_view sourceText,
                                       std::string_view value, float minRatio, bool& shrunk) {
    shrunk = false;
    const float width = ContentWidth(label);
    // With no width or nothing to compare, the authored size stands.
    if (width <= 0 || sourceText.empty() || value.empty()) return authoredSize;
    // A source that itself overflows is no yardstick.
    if (!WordsFit(LongestWordWidth(label, sourceText, authoredSize), authoredSize, width)) return authoredSize;

    const int sourceLines = LineCount(label, sourceText, authoredSize, width);
    const float longestWord = LongestWordWidth(label, value, authoredSize);
    const auto fits = [&](float size) {
        // Word width is scaled from the one measurement instead of measured again at each size:
        // 200 at size 40 counts as 150 at size 30. The line count does need a new layout each
        // time.
        return WordsFit(longestWord * size / authoredSize, size, width) &&
               LineCount(label, value, size, width) <= sourceLines;
    };
    if (fits(authoredSize)) return authoredSize;

    float low = ShrinkFloor(authoredSize, minRatio, value);
    // The floor leaves no room to shrink, as for Japanese authored at 20.
    if (low >= authoredSize) return authoredSize;
    float high = authoredSize;
    // Throughout, `high` is a size that doesn't fit, and `low` is one that does or else the floor.
    // From 40 with a floor of 28, the first try is 34; if it fits, the next is 37, otherwise 31.
    // This relies on smaller sizes fitting whenever a larger one does.
    for (int step = 0; step < SearchSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    shrunk = true;
    // `low` rather than the last middle, which may not have fitted.
    return low;
}

// Lines are counted by height: one line of the text's tallest kind of character, and then each line more.
int LocalizedLabel::LineCount(Label& label, std::string_view value, float fontSize, float width) {
    const AtSize atSize(label, fontSize);
    const std::string glyph = SampleGlyph(value);
    const float height = label.PreferredSize(value, width).y;
    const float one = label.PreferredSize(glyph, Unbounded).y;
    const float two = label.PreferredSize(glyph + "\n" + glyph, Unbounded).y;
    // Guards the division below when a second line adds no height.
    if (two - one <= 0.01f) return 1;
    const float more = std::nearbyint((height - one) / (two - one));
    return std::max(static_cast<int>(more), 0) + 1;
}

std::string LocalizedLabel::SampleGlyph(std::string_view value) {
    while (!value.empty()) {
        const std::string_view before = value;
        // `TakeUtf8Character` shortens `value`, so the difference in length is the character's
        // size in bytes.
        if (IsDenseScript(TakeUtf8Character(value))) return std::string(before.substr(0, before.size() - value.size()));
    }
    // Text without dense characters is measured by a Latin letter.
    return "X";
}

bool LocalizedLabel::IsDenseScript(char32_t character) { return FindDenseScript(character) != nullptr; }

bool LocalizedLabel::BreaksPerCharacter(char32_t character) {
    const ScriptRange* script = FindDenseScript(character);
    return script && script->breaksPerCharacter;
}

bool LocalizedLabel::HasDenseScript(std::string_view value) {
    while (!value.empty())
        if (IsDenseScript(TakeUtf8Character(value))) return true;
    return false;
}

bool LocalizedLabel::WrapsPerCharacter(std::string_view value) {
    while (!value.empty())
        if (BreaksPerCharacter(TakeUtf8Character(value))) return true;
    return false;
}

std::vector<std::string> LocalizedLabel::BreakUnits(std::string_view value) {
    std::vector<std::string> units(1);
    while (!value.empty()) {
        // A tag has no width of its own, so it is left out and the text after it starts a new
        // unit.
        if (SkipRichTag(value)) {
            units.emplace_back();
            continue;
        }
        const std::string_view before = value;
        const bool standsAlone = BreaksPerCharacter(TakeUtf8Character(value));
        const std::string_view character = StringUtils::Trim(before.substr(0, before.size() - value.size()));
        if (standsAlone) units.emplace_back();
        units.back() += character;
        // A space trims to nothing and ends the unit, while a hyphen stays with the word before
        // it: "<b>Hello</b> wide-open" gives "Hello", "wide-" and "open". The empty units this
        // leaves behind are erased at the end.
        if (standsAlone || character.empty() || character == "-") units.emplace_back();
    }
    std::erase(units, "");
    return units;
}

float LocalizedLabel::LongestWordWidth(Label& label, std::string_view value, float fontSize) {
    const AtSize atSize(label, fontSize);
    float longest = 0;
    // Each unit is measured without a width limit, so the result is its full width on one line.
    for (const std::string& word : BreakUnits(value))
        longest = std::max(longest, label.PreferredSize(word, Unbounded).x);
    return longest;
}

bool LocalizedLabel::WordsFit(float longestWordWidth, float fontSize, float width) {
    // The tolerance grows with the font size, so the same relative overhang is accepted at every
    // size.
    return longestWordWidth <= fontSize * WidthTolerance + width;
}

float LocalizedLabel::ShrinkFloor(float authoredSize, float minRatio, std::string_view value) {
    const float readable = HasDenseScript(value) ? DenseScriptMinFontSize : 0;
    // At 30 with a ratio of 0.7 the floor is 21, or 24 for dense script. Dense script authored at
    // 20 gets 20, since the floor never exceeds the authored size.
    return std::min(std::max(authoredSize * minRatio, readable), authoredSize);
}

} // namespace vg
