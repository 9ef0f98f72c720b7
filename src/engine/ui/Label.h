#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/ILayoutElement.h"

namespace vg {

class Typesetter;

/// A text that wraps and shrinks to fit its node's rectangle. A node without a size takes the text's.
class Label final : public Drawable, public ILayoutElement {
public:
    struct Deps {
        Typesetter& typesetter;
    };
    Label(Node& node, Deps deps, const TextStyle& style = {}) : Drawable(node), _deps(deps), _style(style) {}

    const std::string& Text() const { return _text; }
    /// Cheap when the text is the same, so it may be called every frame.
    void SetText(std::string_view text);
    /// Room for a text of this many bytes, for a label whose text changes in the middle of play.
    void ReserveText(std::size_t length) { _text.reserve(length); }

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }

    /// The text as it is set in the node's present rectangle.
    const TextLayout& Typeset() const;
    /// The text doesn't fit even at its smallest size.
    bool Overflows() const { return Typeset().overflows; }
    bool LeavesWordAlone() const { return Typeset().leavesWordAlone; }

    /// The size of any text set in this label's style, no wider than `maxWidth`, with no change to what it shows.
    Vec2 PreferredSize(std::string_view text, float maxWidth) const;

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Draw(DrawList& list, Color tint) override;

private:
    /// What has been worked out for the present text and style.
    struct Known {
        std::optional<float> naturalWidth;
        std::optional<Vec2> wrappedSize;
        std::optional<Vec2> typesetBox;
    };

    Deps _deps;
    TextStyle _style;
    std::string _text;
    mutable Known _known;
    mutable TextLayout _layout;
};

} // namespace vg
