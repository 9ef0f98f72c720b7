#include "engine/world/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/MaterialAttributes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"

namespace vg {

void SpriteRenderer::Configure(const PrefabElement& element) {
    SetSprite(element.Text("src"));
    _plain = element.Text("src").empty();
    _material = ReadMaterial(element);
    _mode = element.Choice(
        "mode", _sprite && _sprite->IsSliced() ? Mode::Sliced : Mode::Simple,
        {{"simple", Mode::Simple}, {"sliced", Mode::Sliced}, {"tiled", Mode::Tiled}, {"radial", Mode::Radial}});
    _flipX = element.Bool("flip-x");
    _flipY = element.Bool("flip-y");
    _borderScale = element.Float("border-scale", 1);
    SetFill(element.Float("fill", 1));
    SetColor(element.GetColor("color", GetColor()));
    _sized = GetNode().Size() != Vec2{};
    KeepBounds();
    NoteBoundsChange();
}

void SpriteRenderer::SetSprite(std::string_view name) { SetSprite(Service<SpriteLibrary>().Get(name)); }

// The frames of a flip-book mostly share their size and pivot, and then the bounds stay as they were.
void SpriteRenderer::ChangeSprite(const Sprite* sprite) {
    const Sprite* old = std::exchange(_sprite, sprite);
    KeepBounds();
    if (!old || !sprite || old->size != sprite->size || old->pivot != sprite->pivot) NoteBoundsChange();
}

// A picture mirrors about its pivot, which leaves the bounds as they were when the pivot is in the middle.
void SpriteRenderer::NoteFlip() {
    KeepBounds();
    if (_sprite && _sprite->pivot != Vec2{0.5f, 0.5f}) NoteBoundsChange();
}

// The node's size is kept as it changes, so that a new picture is measured without a look at the node.
void SpriteRenderer::KeepBounds() {
    if (_sprite && !_sized) _bounds = PictureBounds();
}

Rect SpriteRenderer::LocalBounds() const {
    return !_sprite || GetNode().Size() != Vec2{} ? GetNode().LocalRect() : PictureBounds();
}

Rect SpriteRenderer::PictureBounds() const {
    const Vec2 size = _sprite->size / PixelsPerUnit;
    const Vec2 pivot{_flipX ? 1 - _sprite->pivot.x : _sprite->pivot.x,
                     _flipY ? 1 - _sprite->pivot.y : _sprite->pivot.y};
    return Rect::FromCorner(-size * pivot, size);
}

void SpriteRenderer::Draw(DrawList& list, Color tint) {
    if (!_sprite && !_plain) return;
    const Paint paint{tint, _material, _flipX, _flipY};
    // As the camera culled it by.
    const Rect bounds = _sized || !_sprite ? GetNode().LocalRect() : _bounds;
    const Rect filled{bounds.min, bounds.PointAt({_fill, 1})};
    const float unitsPerPixel = _borderScale / PixelsPerUnit;
    switch (_mode) {
    case Mode::Simple: return list.DrawPart(_sprite, bounds, {{0, 0}, {_fill, 1}}, paint);
    case Mode::Sliced: return list.DrawSliced(_sprite, filled, paint, unitsPerPixel);
    case Mode::Tiled: return list.DrawTiled(_sprite, filled, paint, unitsPerPixel, _tileOffset);
    case Mode::Radial: return list.DrawRadial(_sprite, bounds, 90, 360 * _fill, paint);
    }
}

} // namespace vg
