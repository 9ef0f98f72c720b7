#pragma once

#include "base/math/Vec2.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <string_view>

namespace vg {

class FontSet;
class SpriteLibrary;

/// Breaks UTF-8 text into lines and places its glyphs. Needs no graphics context.
///
/// Rich text knows `<color=#rrggbb>`, `<b>`, `<size=72>` or `<size=80%>` with their closing tags, `<br>`, and
/// `<sprite name=icons/gem>`, where a name without a folder is looked for in icons/.
class Typesetter final {
public:
    /// For a side of the box that sets no limit.
    static constexpr float Unbounded = 32767;

    struct Deps {
        FontSet& fonts;
        SpriteLibrary& sprites;
    };
    explicit Typesetter(Deps deps) : _deps(deps) {}

    void Layout(std::string_view text, const TextStyle& style, Vec2 box, TextLayout& layout);
    /// The room that a text needs at the style's full size.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded);

private:
    /// Turns the text into marks that have their advances but no places yet.
    void Shape(std::string_view text, const TextStyle& style, std::vector<TextLayout::Mark>& marks);
    TextLayout::Mark SpriteMark(std::string_view name, TextLayout::Mark format);

    Deps _deps;
    TextLayout _scratch;
};

} // namespace vg
