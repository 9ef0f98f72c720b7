#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace vg {

class Typesetter;

/// Text in the world: `<text text="24" font-size="56" outline="0.11"/>`, with the attributes of a text style. Font
/// sizes are pixels, 100 to a unit, so a theme's styles serve here too. It is fitted into the node's rectangle if that
/// has a size, and otherwise aligned on the node itself.
class WorldText final : public Drawable {
public:
    struct Deps {
        Typesetter& typesetter;
    };
    WorldText(Node& node, Deps deps) : Drawable(node), _deps(deps) {}
    void Configure(const PrefabElement& element);

    const std::string& Text() const { return _text; }
    /// Cheap when nothing changes, and allocates nothing unless the text is longer than any before.
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { _style.color = color; }

    /// The room that the text takes, in the node's units.
    Vec2 TextSize();
    bool Overflows() { return Layout().overflows; }
    bool LeavesWordAlone() { return Layout().leavesWordAlone; }

    void Draw(DrawList& list, Color tint) override;

private:
    void OnSizeChanged() override { _stale = true; }
    const TextLayout& Layout();

    Deps _deps;
    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    bool _stale = true;
};

} // namespace vg
