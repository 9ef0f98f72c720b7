#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class DrawList;
struct Sprite;

/// A behaviour that is seen while it is running. Under a canvas the UI draws it, and elsewhere a camera does.
class Drawable : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// The list's transform is the node's. `tint` is the node's tint with its inherited alpha multiplied in.
    virtual void Draw(DrawList& list, Color tint) = 0;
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
    using Behaviour::Behaviour;
};

} // namespace vg
