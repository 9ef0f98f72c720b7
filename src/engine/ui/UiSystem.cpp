#include "engine/ui/UiSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScreenSpace.h"

#include <algorithm>

namespace vg {
namespace {

int DepthOf(const Node& node) { return node.Parent() ? 1 + DepthOf(*node.Parent()) : 0; }

bool ContinuesLayer(const Node& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = child.TryGet<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->SortOrder());
}

void DrawOwn(DrawList& list, const Node& node, float alpha) {
    for (Behaviour* behaviour : node.Behaviours()) {
        if (behaviour->GetDrawRole() != DrawRole::Drawable || !behaviour->IsRunning()) continue;
        auto* drawable = static_cast<Drawable*>(behaviour);
        list.SetTransform(node.LocalToWorld());
        drawable->Draw(list, node.Tint().WithAlpha(node.Tint().a * alpha));
    }
}

void DrawTree(DrawList& list, const Node& node, float alpha) {
    if (alpha <= 0) return;
    DrawOwn(list, node, alpha);

    const bool clips = node.TryGet<ClipRect>() != nullptr;
    if (clips) list.PushClip(node.WorldRect());
    for (const Node* child : node.Children())
        if (ContinuesLayer(*child)) DrawTree(list, *child, alpha * child->Alpha());
    if (clips) list.PopClip();
}

Node* HitTree(Node& node, Vec2 point) {
    if (const auto* group = node.TryGet<PanelGroup>(); group && !group->BlocksTaps()) return nullptr;
    if (!node.TryGet<ClipRect>() || node.WorldRect().Contains(point)) {
        const auto children = node.Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (Node* hit = ContinuesLayer(**child) ? HitTree(**child, point) : nullptr) return hit;
    }
    return TakesPointerAt(node, point) ? &node : nullptr;
}

} // namespace

Vec2 UiSystem::ScreenSize() const { return _deps.screen.Size(); }

float UiSystem::UnitsPerPixel() const {
    const int pixels = _deps.screen.ViewportPixels().width;
    return pixels > 0 ? Screen::CanvasWidth / static_cast<float>(pixels) : 1.f;
}

void UiSystem::LayOut() {
    // Every canvas takes the screen's size before any is laid out, so that a layout that measures itself against
    // another canvas, as a popup's frame does against the menu's header, never sees that canvas in an older shape.
    for (std::size_t i = 0; i < _canvases.size(); ++i)
        if (_canvases[i]->IsRunning()) _canvases[i]->CoverScreen();
    // By index: laying out a list builds rows, which may bring canvases of their own.
    for (std::size_t i = 0; i < _canvases.size(); ++i) {
        Canvas& canvas = *_canvases[i];
        if (!canvas.IsRunning() || !canvas.IsOutermost()) continue;
        canvas.CoverScreen();
        RebuildLayout(canvas.GetNode());
    }
}

void UiSystem::Draw(DrawList& list) {
    for (const Node* layer : Layers()) DrawTree(list, *layer, layer->InheritedAlpha());
}

Node* UiSystem::HitTest(Vec2 point) const {
    const std::span<Node* const> layers = Layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (AnyGroup(**layer, &PanelGroup::BlocksTaps, false)) continue;
        if (Node* hit = HitTree(**layer, point)) return hit;
    }
    return nullptr;
}

std::span<Node* const> UiSystem::Layers() const {
    const auto order = [](const Node* layer) {
        return std::pair(layer->Get<Canvas>().SortOrder().value_or(0), DepthOf(*layer));
    };
    // Each goes after those that sort the same, as a stable sort would place it, and with no buffer of its own.
    _layers.clear();
    for (const Canvas* canvas : _canvases) {
        if (!canvas->IsRunning() || !canvas->IsLayer() || !IsShown(canvas->GetNode())) continue;
        Node* layer = &canvas->GetNode();
        _layers.insert(std::ranges::upper_bound(_layers, order(layer), {}, order), layer);
    }
    return _layers;
}

} // namespace vg
