/*
 * Draws a sprite or a plain colour in the node's rectangle. `Draw` settles the picture's rectangle
 * and paint first, then chooses one way of drawing from the fill amount, the mode and the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/PanelGroup.h"

namespace vg {

void Image::SetSprite(std::string_view name) { _sprite = Service<SpriteLibrary>().Get(name); }

void Image::Draw(DrawList& list, Color tint) {
    const Rect rect = PictureRect();
    if ((!_sprite && !_plain) || rect.IsEmpty()) return;
    const bool greyed = AnyGroup(GetNode(), &PanelGroup::IsGreyed, true);
    const Paint paint{_color * tint, greyed ? Material::Grey() : _material};

    // The fill amount is tested first, so a partly filled image is neither tiled nor sliced. A
    // plain image without a sprite gets past the sprite tests to `DrawSprite`.
    if (_fillAmount < 1)
        DrawPartlyFilled(list, rect, paint);
    else if (_sprite && _mode == Mode::Tiled)
        list.DrawTiled(_sprite, rect, paint, _pixelScale, _tileOffset);
    else if (_sprite && _mode == Mode::Stretch && _sprite->IsSliced())
        list.DrawSliced(_sprite, rect, paint, _pixelScale);
    else
        list.DrawSprite(_sprite, rect, paint);
}

Rect Image::PictureRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!_sprite || (_mode != Mode::Fit && _mode != Mode::Cover)) return rect;
    // How often the sprite fits along each axis. A 100 by 50 sprite in a 200 by 200 rectangle
    // gives (2, 4): `Fit` takes 2 for 200 by 100, `Cover` takes 4 for 400 by 200.
    const Vec2 room = rect.Size() / _sprite->size;
    const float scale = _mode == Mode::Fit ? std::fmin(room.x, room.y) : std::fmax(room.x, room.y);
    return Rect::FromCenter(rect.Center(), _sprite->size * scale);
}

void Image::DrawPartlyFilled(DrawList& list, const Rect& rect, const Paint& paint) const {
    const float amount = _fillAmount;
    if (amount <= 0) return;
    switch (_fill) {
    case Fill::Left: return list.DrawPart(_sprite, rect, {{0, 0}, {amount, 1}}, paint);
    case Fill::Right: return list.DrawPart(_sprite, rect, {{1 - amount, 0}, {1, 1}}, paint);
    case Fill::Bottom: return list.DrawPart(_sprite, rect, {{0, 0}, {1, amount}}, paint);
    case Fill::Top: return list.DrawPart(_sprite, rect, {{0, 1 - amount}, {1, 1}}, paint);
    // Starts at 90 degrees, the top, and the minus sign makes it clockwise: an amount of 0.25
    // sweeps -90 degrees.
    case Fill::Radial: return list.DrawRadial(_sprite, rect, 90, -360 * amount, paint);
    }
}

} // namespace vg
