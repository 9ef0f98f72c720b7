#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class DrawList;
struct Sprite;

/// A behaviour that is seen while it is running. Under a canvas the UI draws it, and elsewhere a camera does.
class Drawable : public Behaviour {
public:
    /// A drawable that `tellsBounds` changes what `DrawnBounds` returns only together with its node's rectangle, or
    /// else calls `NoteBoundsChange`.
    explicit Drawable(Node& node, bool tellsBounds = false)
        : Behaviour(node, DrawRole::Drawable), _tellsBounds(tellsBounds) {}

    /// A rectangle in local units that holds all that `Draw` would draw, where one is known cheaply, or nothing where
    /// it isn't. An empty one means that nothing would be drawn. Cameras leave out what lies wholly outside their view.
    virtual std::optional<Rect> DrawnBounds() const { return std::nullopt; }
    /// Whether the bounds are told when they change. A camera keeps how far a piece of the tree reaches only while
    /// all that the piece draws tells its bounds, and then skips the whole piece while it lies out of view.
    bool TellsBounds() const { return _tellsBounds; }

    /// The list's transform is the node's. `tint` is the node's tint with its inherited alpha multiplied in.
    virtual void Draw(DrawList& list, Color tint) = 0;

protected:
    void NoteBoundsChange() { GetNode().NoteExtentChange(); }

private:
    bool _tellsBounds;
};

/// Anything that shows one sprite, in the world or on a canvas: what a flip-book turns.
class ISpriteHolder {
public:
    virtual ~ISpriteHolder() = default;
    virtual const Sprite* GetSprite() const = 0;
    virtual void SetSprite(const Sprite* sprite) = 0;
};

/// Keeps cameras out of its node, which something else draws. Every canvas has one.
class CameraBlind final : public Behaviour {
public:
    explicit CameraBlind(Node& node) : Behaviour(node, DrawRole::Blind) {}
};

} // namespace vg
