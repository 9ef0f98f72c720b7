/*
 * Keeps a text and its style, and sets them into a layout only when someone asks for it after a
 * change. Setters merely mark the layout stale; measuring and drawing both go through the same
 * lazy step.
 */
#include "engine/world/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabElement.h"
#include "engine/text/TextAttributes.h"
#include "engine/text/Typesetter.h"

namespace vg {

void WorldText::Configure(const PrefabElement& element) {
    SetStyle(ReadTextStyle(element));
    SetText(ReadText(GetNode(), element, "text"));
}

void WorldText::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _stale = true;
}

void WorldText::SetStyle(const TextStyle& style) {
    _style = style;
    _stale = true;
}

Vec2 WorldText::TextSize() { return Layout().size / PixelsPerUnit; }

void WorldText::Draw(DrawList& list, Color tint) {
    const Rect box = GetNode().LocalRect();
    // The layout is in pixels, so the transform shrinks it to units and the box below is scaled up
    // to match.
    list.SetTransform(GetNode().LocalToWorld() * Affine::FromPose({}, 0, Vec2(1 / PixelsPerUnit)));
    Layout().Draw(list, {box.min * PixelsPerUnit, box.max * PixelsPerUnit}, _style, tint);
}

const TextLayout& WorldText::Layout() {
    if (std::exchange(_stale, false)) {
        // A side of 3 units allows 300 pixels; a side of zero sets no limit.
        const auto limit = [](float side) { return side > 0 ? side * PixelsPerUnit : Typesetter::Unbounded; };
        _deps.typesetter.Layout(_text, _style, {limit(GetNode().Size().x), limit(GetNode().Size().y)}, _layout);
    }
    return _layout;
}

} // namespace vg
