#include "ui/widgets/ScreenFit.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutItem.h"

namespace vg {

void SafeAreaHandler::ApplySafeArea() {
    const Rect safe = _deps.screen.SafeArea();
    const Rect anchors{safe.min / _deps.screen.Size(), safe.max / _deps.screen.Size()};
    if (safe.IsEmpty() || std::exchange(_appliedAnchors, anchors) == anchors) return;
    GetNode().SetAnchors(anchors.min, anchors.max);
    GetNode().SetOffsets({}, {});
}

void MatchDeviceSize::ApplyFullScreenSize() {
    // The device's screen is the window, which may reach past the canvas.
    const Rect safe = _deps.screen.SafeArea();
    const Rect device = _deps.screen.DeviceRect();
    GetNode().SetAnchors({0, 0}, {1, 1});
    GetNode().SetOffsets(device.min - safe.min, device.max - safe.max);
}

HeightClamp::HeightClamp(Node& node, float min, float max) : Behaviour(node), _min(min), _max(max) {
    LayoutItem& item = LayoutItem::Of(node);
    item.minSize.y = min;
    item.maxSize.y = max;
}

void HeightClamp::Apply() {
    Node& node = GetNode();
    const float height = Clamp(node.Size().y, _min, _max);
    if (!Approximately(height, node.Size().y)) LayoutItem::Of(node).Assign({node.Size().x, height});
}

ScrollingBackgroundUI::ScrollingBackgroundUI(Node& node, Vec2 scrollSpeed, float widthOffset)
    : Behaviour(node), _image(node.Get<Image>()), _scrollSpeed(scrollSpeed), _widthOffset(widthOffset) {
    _image.SetMode(Image::Mode::Tiled);
}

void ScrollingBackgroundUI::OnUpdate() {
    const Sprite* tile = _image.GetSprite();
    if (!tile) return;
    const Vec2 room = (GetNode().Size() - Vec2{_widthOffset, 0}) / tile->size;
    const float scale = std::fmin(room.x, room.y);
    if (scale <= 0) return;

    _drift += _scrollSpeed * DeltaTime();
    _drift = {Repeat(_drift.x, 1), Repeat(_drift.y, 1)};
    _image.SetPixelScale(scale);
    _image.SetTileOffset(-_drift * tile->size * scale);
}

} // namespace vg
