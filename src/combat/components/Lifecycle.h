#pragma once

#include "engine/ecs/Entity.h"

#include <cstdint>

namespace vg {

class Node;

/// Something that goes back to its pool when its entity is destroyed.
class IReleasable {
public:
    virtual void Release() = 0;

protected:
    ~IReleasable() = default;
};

/// The scene's side of an entity.
class IEntityView {
public:
    /// Called by the spawner, once the entity's components are filled.
    virtual void OnViewInitialized() = 0;
    /// Called once an update, after the rules have run.
    virtual void OnViewUpdated() = 0;
    /// For a view whose `EntityViewComponent` says that it follows alone: the part of its update that only reads the
    /// world and changes nothing but the view's own nodes and fields. It runs for every such view in one pass, before
    /// any view's `OnViewUpdated`, so that the views may follow in any order: it must not wake or put to sleep a node,
    /// touch physics, raise events, start tweens, draw random numbers, log or allocate. Returns whether `OnViewUpdated`
    /// is still due this update. `deltaTime` is the frame's, as the view's own clock gives it.
    virtual bool FollowAlone(float /*deltaTime*/) { return true; }

protected:
    ~IEntityView() = default;
};

struct ReleaseComponent {
    IReleasable* releasableRef = nullptr;
};
struct EntityViewComponent {
    IEntityView* entityViewRef = nullptr;
    /// Whether the view does part of its update alone, in `FollowAlone`.
    bool followsAlone = false;
    /// What following alone reads, fetched a few views ahead of its turn: the lines of memory before and after the
    /// view's interface, and whether its entity's record of what it holds (`World::HoldingsOf`).
    std::uint8_t linesBefore = 1;
    std::uint8_t linesAfter = 3;
    bool readsHoldings = false;
    /// The node that such a view places in the world there, if any, fetched with the rest.
    const Node* placedNode = nullptr;
};

/// The entity has died, though it may still be playing its last animation.
struct IsDeadTagComponent {};
/// The entity is released or removed early in the next update.
struct IsDestroyedComponent {};
/// Seconds until the entity is destroyed.
struct TimedDeathComponent {
    float countdown = 0;
};
/// How long a dead enemy or crate is seen to fall before the rules end it, counted from its death.
struct DeathFallComponent {
    float seconds = 0;
};
/// The enemy that made this shot, zone or minion, and takes it along when it dies.
struct OwnerComponent {
    Entity ownerEntityId;
};

} // namespace vg
