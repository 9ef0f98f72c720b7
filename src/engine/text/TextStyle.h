#pragma once

#include "base/math/Color.h"

#include <cstdint>

namespace vg {

/// Where the lines of a text sit across its box.
enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// The share of the spare room that lies to the left of the text.
constexpr float ShareOf(TextAlign align) { return static_cast<float>(align) / 2; }
/// The share of the spare room that lies below the text.
constexpr float ShareOf(TextVerticalAlign align) { return 1 - static_cast<float>(align) / 2; }

/// How a text is set and painted. Lengths are in the units of the box that it is set in.
struct TextStyle {
    /// The font size, and the largest one when auto-sizing.
    float size = 56;
    /// Above 0, the text shrinks as far as this to fit its box.
    float minSize = 0;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    /// Off for what players type: tags are then shown as they stand.
    bool rich = true;
    /// Scales the distance between lines.
    float lineSpacing = 1;

    // The rest only paints: changing it needs no new layout.
    Color color{1, 1, 1, 1};
    Color outlineColor{0, 0, 0, 1};
    /// As a share of the font size, up to 0.2. A bold outline is about 0.11.
    float outline = 0;
    /// How far the outline is drawn out downwards, as a share of the font size.
    float shadow = 0;
};

} // namespace vg
