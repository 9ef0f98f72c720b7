#include "ui/widgets/ScreenFit.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/ScreenSpace.h"
#include "ui/widgets/ScreenBands.h"

#include <algorithm>

namespace vg {

void SafeAreaHandler::ApplySafeArea() {
    const Rect safe = _deps.screen.SafeArea();
    const Vec2 screen = _deps.screen.Size();
    // A platform that reports a free part larger than the screen is not believed: the anchors stay as they were.
    if (safe.IsEmpty() || safe.max.x > screen.x || safe.max.y > screen.y) return;
    const Rect anchors{safe.min / screen, safe.max / screen};
    if (std::exchange(_appliedAnchors, anchors) == anchors) return;
    GetNode().SetAnchors(anchors.min, anchors.max);
    GetNode().SetOffsets({}, {});
}

void MatchDeviceSize::ApplyFullScreenSize() {
    // The device's screen is the window, which may reach past the canvas. The parent covers the canvas or keeps to the
    // safe area, unscaled.
    const Node* parent = GetNode().Parent();
    const Rect room = parent ? ScreenRect(*parent) : _deps.screen.SafeArea();
    const Rect device = _deps.screen.DeviceRect();
    Vec2 below = device.min - room.min;
    Vec2 above = device.max - room.max;
    if (_acrossOnly) below.y = above.y = 0;
    GetNode().SetAnchors({0, 0}, {1, 1});
    GetNode().SetOffsets(below, above);
}

PopupFrame::PopupFrame(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _panel(node.Find("content")), _panelMaxHeight(LayoutItem::Of(_panel).maxSize.y) {}

Rect PopupFrame::Room() const { return _deps.bands.Free(_deps.screen.SafeArea()).Expanded(-Margin); }

void PopupFrame::Arrange() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    const auto toParent = parent ? parent->LocalToWorld().Inverse() : std::nullopt;
    if (!_panel.IsActiveSelf() || !toParent) return;

    // The layout gives the panel this size when it comes to it, unless the frame holds it shorter.
    LayoutItem& panel = LayoutItem::Of(_panel);
    panel.maxSize.y = _panelMaxHeight;
    const float width = panel.PreferredWidth();
    const float height = panel.PreferredHeight(width);
    const Insets overhang = Overhang({width, height});
    const Vec2 reach{overhang.left + overhang.right, overhang.top + overhang.bottom};
    const Rect room = toParent->Bounds(Room());

    float shown = height;
    if (height + reach.y > room.Height()) {
        const float least = height - GiveWay(width);
        shown = std::max(least, room.Height() - reach.y);
        if (shown < height) panel.maxSize.y = shown;
    }
    const Vec2 need{width + reach.x, shown + reach.y};
    const float scale = std::min({1.f, room.Width() / need.x, room.Height() / need.y});

    // The frame scales about its own origin, where the panel's position is measured from.
    const Vec2 origin = node.LocalPosition() - node.Position();
    const Vec2 corner = _panel.LocalPosition() - Vec2{width, shown} * _panel.Pivot();
    const Rect reached{corner - Vec2{overhang.left, overhang.bottom},
                       corner + Vec2{width + overhang.right, shown + overhang.top}};
    Vec2 shift;
    for (const int axis : {0, 1}) {
        const float low = origin[axis] + reached.min[axis] * scale;
        const float high = origin[axis] + reached.max[axis] * scale;
        if (low < room.min[axis])
            shift[axis] = room.min[axis] - low;
        else if (high > room.max[axis])
            shift[axis] = room.max[axis] - high;
    }
    if (node.Scale().x != scale) node.SetScale(scale);
    if (Distance(node.Position(), shift) > 0.01f) node.SetPosition(shift);
}

Insets PopupFrame::Overhang(Vec2 panelSize) const {
    // What the panel's layout places lies inside it. What keeps to an edge of its own, such as the ribbon, is anchored
    // there: where it lies is worked out from the size that the panel is about to take, not from the last one.
    const auto* layout = _panel.TryGet<ILayoutElement>();
    const Rect own = Rect::FromCorner(-panelSize * _panel.Pivot(), panelSize);
    Insets overhang;
    for (const Node* child : _panel.Children()) {
        if (!child->IsActiveSelf() || (layout && layout->Places(*child))) continue;
        const Vec2 span = child->AnchorMax() - child->AnchorMin();
        const Vec2 size = panelSize * span + child->SizeDelta();
        const Vec2 pivot = own.PointAt(child->AnchorMin() + span * child->Pivot()) + child->Position();
        const Rect rect = Rect::FromCorner(pivot - size * child->Pivot(), size * child->Scale());
        overhang.left = std::max(overhang.left, own.min.x - rect.min.x);
        overhang.bottom = std::max(overhang.bottom, own.min.y - rect.min.y);
        overhang.right = std::max(overhang.right, rect.max.x - own.max.x);
        overhang.top = std::max(overhang.top, rect.max.y - own.max.y);
    }
    return overhang;
}

float PopupFrame::GiveWay(float width) const {
    const auto* stack = _panel.TryGet<LayoutGroup>();
    if (!stack) return 0;
    const float inner = width - stack->Padding().left - stack->Padding().right;
    float give = 0;
    for (const Node* child : _panel.Children()) {
        const auto* item = child->TryGet<LayoutItem>();
        if (!item || item->grow <= 0 || !item->IsAutomatic(1) || !stack->Places(*child)) continue;
        const float childWidth = item->IsAutomatic(0) ? inner : item->PreferredWidth();
        give += std::max(0.f, item->PreferredHeight(childWidth) - item->minSize.y);
    }
    return give;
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
    const Vec2 size = GetNode().Size();
    // A new size lays the pattern out afresh, from its start.
    if (!Approximately(size.x, _fittedSize.x) || !Approximately(size.y, _fittedSize.y)) {
        _fittedSize = size;
        _drift = {};
    }
    const Vec2 room = (size - Vec2{_widthOffset, 0}) / tile->size;
    const float scale = std::fmin(room.x, room.y);
    if (scale <= 0) return;

    _drift += _scrollSpeed * DeltaTime();
    _drift = {Repeat(_drift.x, 1), Repeat(_drift.y, 1)};
    _image.SetPixelScale(scale);
    _image.SetTileOffset(-_drift * tile->size * scale);
}

} // namespace vg
