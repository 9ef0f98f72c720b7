/*
 * Sorts a theme's entries by name into colours and styles, and looks them up.
 */
#include "engine/scene/Theme.h"

#include "base/Error.h"

namespace vg {
namespace {

std::string ValueOf(const XmlElement& element, std::string_view attribute) {
    for (const auto& [name, value] : element.attributes)
        if (name == attribute) return value;
    return {};
}

} // namespace

Theme::Theme(const XmlElement& root, std::string_view file) {
    // Values are looked up among the colours stored so far, so one may name another that stands
    // above it: after "gain", value="gain" gives the same colour.
    for (const XmlElement& entry : root.children) {
        if (entry.tag == "style") {
            _styles[ValueOf(entry, "name")] = entry;
        } else if (const auto color = FindColor(ValueOf(entry, "value")); color && entry.tag == "color") {
            _colors[ValueOf(entry, "name")] = *color;
        } else {
            throw Error("{}:{}: expected a <style>, or a <color> with a valid value", file, entry.line);
        }
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    const auto named = _colors.find(text);
    return named == _colors.end() ? Color::Parse(text) : named->second;
}

// The pointer reaches into the theme, and holds no longer than the theme does.
const XmlElement* Theme::FindStyle(std::string_view name) const {
    const auto style = _styles.find(name);
    return style == _styles.end() ? nullptr : &style->second;
}

} // namespace vg
