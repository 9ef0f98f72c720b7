#pragma once

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"

#include <optional>
#include <vector>

namespace vg {

class DrawList;
struct Glyph;
struct Sprite;
struct TextStyle;

/// A text that the `Typesetter` has set. Keep one for each label: setting it again reuses its memory.
struct TextLayout {
    /// One character, or one inline sprite.
    struct Mark {
        char32_t character = 0;
        const Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        /// From a colour tag; the style's colour otherwise.
        std::optional<Color> color;
        bool bold = false;
        /// The font size here as a share of `fontSize`.
        float scale = 1;
        /// The pen on the baseline, from the top left of the block of text.
        Vec2 position{0, 0};
        /// In ems, with kerning.
        float advance = 0;
    };

    std::vector<Mark> marks;
    /// The extent of the block of text.
    Vec2 size{0, 0};
    /// The size that auto-sizing settled on.
    float fontSize = 0;
    int lineCount = 0;
    /// The text does not fit its box, even at the smallest size allowed.
    bool overflows = false;
    /// A paragraph ends on a line too short to look anything but left behind, which no narrower wrap could mend.
    bool leavesWordAlone = false;

    /// Where the block lies when it is aligned in `box`.
    Rect Bounds(const Rect& box, const TextStyle& style) const;
    /// Draws under the list's current transform; `tint` multiplies everything, and is how a label fades.
    void Draw(DrawList& list, const Rect& box, const TextStyle& style, Color tint = {1, 1, 1, 1}) const;
};

} // namespace vg
