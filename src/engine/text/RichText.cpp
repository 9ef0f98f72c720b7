/*
 * Cuts markup tags off the front of a text and reads their values as colours or scales. `Take`
 * shortens the caller's view only when it finds a known tag, so a loop must step over a character
 * itself when it gets nothing, as `StripRichTags` does. A tag's value is a view into the text,
 * which must outlive it.
 */
#include "engine/text/RichText.h"

#include <charconv>
#include <utility>

namespace vg {
namespace {

constexpr std::pair<std::string_view, RichTag::Kind> TagNames[]{
    {"color", RichTag::Kind::Color},        {"b", RichTag::Kind::Bold},   {"size", RichTag::Kind::Size},
    {"sprite name", RichTag::Kind::Sprite}, {"br", RichTag::Kind::Break},
};

constexpr std::pair<std::string_view, std::string_view> ColorNames[]{
    {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff5468"},    {"green", "#8dff6b"},
    {"blue", "#3d8bff"},  {"yellow", "#ffc933"}, {"orange", "#ff7a2e"}, {"grey", "#929cc6"},
};

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both ends of a pair.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

std::optional<RichTag> RichTag::Take(std::string_view& text) {
    if (!text.starts_with('<')) return std::nullopt;
    // Stopping at a second '<' as well leaves the first in "<3 <b>" as text, so that the bold tag
    // is still found.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return std::nullopt;

    std::string_view body = text.substr(1, end - 1);
    const bool closing = body.starts_with('/');
    if (closing) body.remove_prefix(1);
    const std::size_t equals = body.find('=');
    for (const auto& [name, kind] : TagNames) {
        // Without an equals sign this compares the whole body. The match is exact, so "<B>" and
        // "<br/>" stay as text.
        if (body.substr(0, equals) != name) continue;
        text.remove_prefix(end + 1);
        return RichTag{kind, closing, equals == std::string_view::npos ? "" : Unquoted(body.substr(equals + 1))};
    }
    return std::nullopt;
}

std::optional<Color> RichTag::AsColor() const {
    for (const auto& [name, hex] : ColorNames)
        if (value == name) return Color::Parse(hex);
    return Color::Parse(value);
}

std::optional<float> RichTag::AsScale(float fontSize) const {
    float number = 0;
    // `from_chars` takes a minus sign but no plus.
    const char* first = value.data() + value.starts_with('+');
    if (std::from_chars(first, value.data() + value.size(), number).ec != std::errc{}) return std::nullopt;
    // A sign makes the number relative: at font size 40, "+8" gives 48 / 40 = 1.2.
    if (value.starts_with('+') || value.starts_with('-')) number += fontSize;
    const float scale = number / (value.ends_with('%') ? 100 : fontSize);
    // Also refuses the infinity or not-a-number that a font size of zero would give.
    return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

std::string StripRichTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const auto tag = RichTag::Take(text)) {
            if (tag->kind == RichTag::Kind::Break) plain += '\n';
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace vg
