#include "engine/text/Typesetter.h"

#include "base/containers/SmallVector.h"
#include "base/text/Utf8.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontSet.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <span>

namespace vg {
namespace {

using Mark = TextLayout::Mark;

/// Rounding must not wrap a text in a box that was measured for it.
constexpr float Slack = 0.002f;
constexpr int SizeSearchSteps = 7;
/// The font's blank is narrow, and outlines would close it up.
constexpr float ExtraBlankWidth = 0.05f;
/// Keeps a number with the word before it, or French "!" with its sentence.
constexpr char32_t NoBreakBlank = U'\u00A0';

/// Follows opening and closing tags, so that closing one brings back what held before it.
class Formatting final {
public:
    const Mark& Current() const { return _current; }

    void Apply(const RichTag& tag, float fontSize) {
        if (tag.kind == RichTag::Kind::Bold) _current.bold = !tag.closing;
        if (tag.kind == RichTag::Kind::Color) Nest(_colors, _current.color, tag, tag.AsColor());
        if (tag.kind == RichTag::Kind::Size) Nest(_scales, _current.scale, tag, tag.AsScale(fontSize));
    }

private:
    static void Nest(auto& outer, auto& current, const RichTag& tag, const auto& value) {
        if (!tag.closing) {
            outer.push_back(current);
            if (value) current = *value;
        } else if (!outer.empty()) {
            current = outer.back();
            outer.pop_back();
        }
    }

    Mark _current;
    SmallVector<std::optional<Color>, 4> _colors;
    SmallVector<float, 4> _scales;
};

/// Chinese and Japanese are written without blanks, and may break between any two characters.
bool IsIdeographic(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

/// Katakana spell words, borrowed ones most of all, that a line keeps whole as it keeps a word of letters whole, with
/// the number that follows such a word ("シーズン13"); the middle dot between two of them is where one may break.
bool IsKatakana(char32_t c) {
    return c != 0x30FB &&
           ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F));
}

/// A line never starts with a closing mark, a small kana or the sign that lengthens one, nor with the "!" that French
/// sets apart from its word; nor does it end on an opening bracket.
bool CanBreakBefore(std::span<const Mark> marks, std::size_t index) {
    constexpr std::u32string_view NeverFirst =
        U" !%),.:;?]}\u00BB\u2026\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E"
        U"\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC"
        U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
    constexpr std::u32string_view NeverLast =
        U"([{\u00A1\u00AB\u00BF\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";
    const char32_t before = marks[index - 1].character;
    const char32_t after = marks[index].character;
    if (NeverFirst.find(after) != std::u32string_view::npos || NeverLast.find(before) != std::u32string_view::npos)
        return false;
    if (IsKatakana(before) && (IsKatakana(after) || (after >= '0' && after <= '9'))) return false;
    const bool joinsWords = before == '-' && index >= 2 && marks[index - 2].character != ' ';
    return before == ' ' || joinsWords || IsIdeographic(before) || IsIdeographic(after);
}

struct Line {
    std::size_t count = 0;
    /// In ems, without the blanks at its end.
    float width = 0;
    bool splitsWord = false;
};

/// The marks from the front of `marks` that make one line of at most `maxWidth` ems.
Line TakeLine(std::span<const Mark> marks, float maxWidth) {
    Line line;
    Line lastBreak;
    for (float pen = 0; line.count < marks.size(); ++line.count) {
        const Mark& mark = marks[line.count];
        if (mark.character == '\n') return {line.count + 1, line.width};
        if (line.count > 0 && CanBreakBefore(marks, line.count)) lastBreak = line;
        pen += mark.advance * mark.scale;
        if (mark.character == ' ') continue;
        if (pen > maxWidth + Slack && line.count > 0)
            return lastBreak.count > 0 ? lastBreak : Line{line.count, line.width, true};
        line.width = pen;
    }
    return line;
}

struct Breaks {
    int lines = 0;
    float lastWidth = 0;
    bool splitsWord = false;
};

Breaks CountBreaks(std::span<const Mark> marks, float maxWidth) {
    Breaks breaks;
    for (std::span<const Mark> rest = marks; !rest.empty(); ++breaks.lines) {
        const Line line = TakeLine(rest, maxWidth);
        rest = rest.subspan(line.count);
        breaks.lastWidth = line.width;
        breaks.splitsWord = breaks.splitsWord || line.splitsWord;
    }
    return breaks;
}

/// A last line shorter than this share of the width looks left behind, such as one short word under a paragraph.
constexpr float LeastLastLine = 0.2f;

/// The width to wrap one paragraph at: the box's, or a little less where that carries a word down to keep a lone one
/// company, in as many lines as before.
float WrapWidth(std::span<const Mark> marks, float maxWidth) {
    const Breaks whole = CountBreaks(marks, maxWidth);
    if (whole.lines < 2 || whole.splitsWord || whole.lastWidth >= LeastLastLine * maxWidth) return maxWidth;
    for (float share = 0.95f; share > 0.69f; share -= 0.05f) {
        const Breaks narrower = CountBreaks(marks, maxWidth * share);
        if (narrower.lines != whole.lines || narrower.splitsWord) break;
        if (narrower.lastWidth >= LeastLastLine * maxWidth) return maxWidth * share;
    }
    return maxWidth;
}

/// Breaks and places the layout's marks at one font size. False when that took splitting a word.
bool Place(TextLayout& layout, const TextStyle& style, Vec2 box, float fontSize) {
    layout.fontSize = fontSize;
    layout.lineCount = 0;
    layout.size = {0, 0};
    bool wordsWhole = true;
    float gap = 0;
    float wrapWidth = Typesetter::Unbounded;
    bool opensParagraph = true;
    int paragraphLines = 0;
    layout.leavesWordAlone = false;
    for (std::span<Mark> rest = layout.marks; !rest.empty(); ++layout.lineCount) {
        // Each paragraph has its own last line, and narrowing one must not change the breaks of another.
        if (style.wrap && opensParagraph) {
            const auto end = std::ranges::find(rest, U'\n', &Mark::character);
            wrapWidth = WrapWidth(rest.first(static_cast<std::size_t>(end - rest.begin())), box.x / fontSize);
        }
        const Line line = TakeLine(rest, wrapWidth);
        opensParagraph = rest[line.count - 1].character == U'\n';
        const std::span<Mark> marks = rest.first(line.count);
        rest = rest.subspan(line.count);
        wordsWhole = wordsWhole && !line.splitsWord;
        if (++paragraphLines >= 2 && style.wrap && (opensParagraph || rest.empty()))
            layout.leavesWordAlone = layout.leavesWordAlone || line.width < LeastLastLine * box.x / fontSize;
        if (opensParagraph) paragraphLines = 0;

        const float em = fontSize * std::ranges::max(marks, {}, &Mark::scale).scale;
        const float top = layout.size.y + gap;
        Vec2 pen{-line.width * fontSize * ShareOf(style.align), -top - TextMetrics::Ascent * em};
        for (Mark& mark : marks) {
            mark.position = pen;
            pen.x += mark.advance * mark.scale * fontSize;
        }
        layout.size = {std::max(layout.size.x, line.width * fontSize), top + TextMetrics::LineHeight * em};
        gap = TextMetrics::LineHeight * em * (style.lineSpacing - 1);
    }
    for (Mark& mark : layout.marks) mark.position.x += layout.size.x * ShareOf(style.align);

    // The air above the capitals and below the baseline may hang out of the box.
    const float air = (TextMetrics::LineHeight - 1) * fontSize;
    layout.overflows = layout.size.x > box.x + Slack * fontSize || layout.size.y - air > box.y + Slack * fontSize;
    return wordsWhole;
}

} // namespace

void Typesetter::Layout(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout) {
    Shape(text, style, layout.marks);
    const auto fits = [&](float fontSize) { return Place(layout, style, box, fontSize) && !layout.overflows; };
    if (fits(style.size) || style.minSize <= 0 || style.minSize >= style.size) return;

    float small = style.minSize;
    float large = style.size;
    for (int step = 0; step < SizeSearchSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    Place(layout, style, box, small);
}

Vec2 Typesetter::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    Shape(text, style, _scratch.marks);
    Place(_scratch, style, {maxWidth, Unbounded}, style.size);
    return _scratch.size;
}

void Typesetter::Shape(std::string_view text, const TextStyle& style, std::vector<Mark>& marks) {
    marks.clear();
    Formatting formatting;
    const FontGlyph* previous = nullptr;
    while (!text.empty()) {
        const auto tag = style.rich ? RichTag::Take(text) : std::nullopt;
        if (tag && tag->kind == RichTag::Kind::Sprite) {
            marks.push_back(SpriteMark(tag->value, formatting.Current()));
            previous = nullptr;
            continue;
        }
        if (tag && tag->kind != RichTag::Kind::Break) {
            formatting.Apply(*tag, style.size);
            continue;
        }

        Mark mark = formatting.Current();
        mark.character = tag ? U'\n' : TakeUtf8Character(text);
        const FontGlyph* glyph = mark.character < ' ' ? nullptr : &_deps.fonts.GlyphOf(mark.character);
        if (glyph && previous) marks.back().advance += FontSet::Kerning(*previous, *glyph);
        if (glyph) mark.advance = glyph->advance + (mark.bold ? 2 * TextMetrics::BoldWeight : 0);
        if (mark.character == ' ' || mark.character == NoBreakBlank) mark.advance += ExtraBlankWidth;
        mark.glyph = previous = glyph;
        marks.push_back(mark);
    }
}

Mark Typesetter::SpriteMark(std::string_view name, Mark format) {
    const bool hasFolder = name.find('/') != std::string_view::npos;
    format.sprite = hasFolder ? _deps.sprites.Get(name) : _deps.sprites.Get("icons/" + std::string(name));
    if (format.sprite) format.advance = TextMetrics::SpriteHeight * format.sprite->size.x / format.sprite->size.y;
    return format;
}

} // namespace vg
