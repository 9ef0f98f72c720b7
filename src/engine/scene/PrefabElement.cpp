/*
 * Turns the text of an element's attributes into typed values. Each typed getter reaches its
 * attribute through `FindValue`, which marks it as read; numbers with blanks between them then go
 * through `ReadNumbers`, and colours through the theme. A getter with a fallback returns it when
 * the attribute is absent, and text that a getter refuses ends in `Fail`, which throws with file,
 * line and tag.
 */
#include "engine/scene/PrefabElement.h"

#include "base/Error.h"
#include "engine/scene/Theme.h"

#include <charconv>

namespace vg {
namespace {

/// Takes the next number off the front of `text`.
std::optional<float> TakeNumber(std::string_view& text) {
    // A text of blanks alone is used up here, so blanks at the end of a list are no error.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` also reads "inf" and "nan", which are refused here. On failure the rest stays
    // in `text`, so that `ReadNumbers` can tell the end of a list from a stray character.
    if (error != std::errc{} || !std::isfinite(number)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

} // namespace

std::span<const PrefabElement::Attribute> PrefabElement::Attributes() const {
    for (const Attribute& attribute : _attributes) attribute.read = true;
    return _attributes;
}

std::string PrefabElement::Place() const { return fmt::format("{}:{}", _file, _line); }
void PrefabElement::Fail(std::string_view problem) const { throw Error("{}: <{}>: {}", Place(), _tag, problem); }

void PrefabElement::FailValue(std::string_view name) const {
    Fail(fmt::format("\"{}\" is not a valid value for '{}'", Text(name), name));
}

// An empty value counts as absent, so that a kit prefab can pass on a parameter that was not given.
const std::string* PrefabElement::FindValue(std::string_view name) const {
    for (const Attribute& attribute : _attributes) {
        if (attribute.name != name) continue;
        attribute.read = true;
        return attribute.value.empty() ? nullptr : &attribute.value;
    }
    return nullptr;
}

std::string_view PrefabElement::Text(std::string_view name, std::string_view fallback) const {
    const std::string* value = FindValue(name);
    return value ? *value : fallback;
}

std::string_view PrefabElement::RequiredText(std::string_view name) const {
    if (!Has(name)) Fail(fmt::format("'{}' is missing", name));
    return Text(name);
}

bool PrefabElement::Bool(std::string_view name, bool fallback) const {
    return Choice(name, fallback, {{"true", true}, {"false", false}});
}

// Fills only as many slots as it returns, so callers must not read beyond the count. More numbers
// than slots is an error.
std::size_t PrefabElement::ReadNumbers(std::string_view name, std::span<float> numbers) const {
    std::string_view text = Text(name);
    std::size_t count = 0;
    while (const auto number = TakeNumber(text)) {
        if (count == numbers.size()) FailValue(name);
        numbers[count++] = *number;
    }
    if (!text.empty()) FailValue(name);
    return count;
}

float PrefabElement::Float(std::string_view name, float fallback) const {
    ReadNumbers(name, {&fallback, 1});
    return fallback;
}

int PrefabElement::Int(std::string_view name, int fallback) const {
    const std::string* text = FindValue(name);
    if (!text) return fallback;
    const char* end = text->data() + text->size();
    // Both tests are needed: "12px" stops before the end, while a number too large for an int is
    // read to its end and only sets the error.
    if (const auto result = std::from_chars(text->data(), end, fallback); result.ptr != end || result.ec != std::errc{})
        FailValue(name);
    return fallback;
}

std::vector<float> PrefabElement::Floats(std::string_view name) const {
    // A number takes at least one character, so the text's length is room enough: "10 20" gets 5
    // slots, cut down to 2.
    std::vector<float> numbers(Text(name).size());
    numbers.resize(ReadNumbers(name, numbers));
    return numbers;
}

Vec2 PrefabElement::Vector(std::string_view name, Vec2 fallback) const {
    float n[2];
    const std::size_t count = ReadNumbers(name, n);
    return count == 0 ? fallback : Vec2{n[0], n[count - 1]};
}

Insets PrefabElement::Sides(std::string_view name, Insets fallback) const {
    float n[4];
    const std::size_t count = ReadNumbers(name, n);
    if (count == 3) FailValue(name);
    // For "8 4" the indices are 0, 1, 0, 1: left and right get 8, top and bottom 4. With one
    // number all are 0. The test for 0 also keeps `%` from dividing by nothing.
    return count == 0 ? fallback : Insets{n[0], n[1 % count], n[2 % count], n[3 % count]};
}

Color PrefabElement::GetColor(std::string_view name, Color fallback) const {
    const std::string* text = FindValue(name);
    return text ? ParseColor(*text) : fallback;
}

Color PrefabElement::ParseColor(std::string_view text) const {
    const std::string_view word = text.substr(0, text.find(' '));
    const std::optional<Color> color = _theme->FindColor(word);
    if (!color) Fail(fmt::format("\"{}\" is not a colour", text));
    text.remove_prefix(word.size());
    // Without a number after the word, the colour keeps its own alpha.
    return color->WithAlpha(TakeNumber(text).value_or(color->a));
}

} // namespace vg
