#pragma once

#include "base/math/Vec2.h"
#include "engine/render/IOverlay.h"

#include <span>
#include <vector>

namespace vg {

class Canvas;
class Node;
class Screen;

/// Lays out and draws the canvases, and knows what is in front of what.
class UiSystem final : public IOverlay {
public:
    struct Deps {
        const Screen& screen;
    };
    explicit UiSystem(Deps deps) : _deps(deps) {}

    /// Once a frame, after the late updates.
    void LayOut();
    void Draw(DrawList& list) override;

    /// The front-most node on any canvas that takes the pointer at this point.
    Node* HitTest(Vec2 point) const;

    Vec2 ScreenSize() const;
    /// How many canvas units one of the window's pixels spans.
    float UnitsPerPixel() const;

private:
    friend Canvas;

    void Register(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }
    /// The roots of the visible layers, back to front, until the next call.
    std::span<Node* const> Layers() const;

    Deps _deps;
    std::vector<Canvas*> _canvases;
    mutable std::vector<Node*> _layers; ///< Kept, so that drawing a frame doesn't allocate.
};

} // namespace vg
