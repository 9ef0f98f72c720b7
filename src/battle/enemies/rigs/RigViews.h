#pragma once

#include "battle/enemies/rigs/ManualAnimationPlayer.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

/// Mirrors the node "flip", which is drawn looking left, to the side that its entity faces.
class FacingView final : public EntityProvider {
public:
    using EntityProvider::EntityProvider;

private:
    void OnUpdate() override;

    Node& _objectToFlip = Find("flip");
};

/// The view of an enemy that is a puppet rather than a few pictures: it keeps up with its entity, and picks the clips
/// of its node "rig".
class RigView : public EntityProvider {
public:
    using EntityProvider::EntityProvider;

protected:
    void FollowEntity();
    /// Mirrors the node "flip", drawn looking left, while its entity faces right.
    void Face();
    /// "idle", held on its first pose, or "walk", unless that is playing already.
    void PlayGait(AnimationProperties walking);

    ManualAnimationPlayer& _animationPlayer = Find("rig").GetOrAdd<ManualAnimationPlayer>();
    Node& _flip = Find("flip");
};

/// A puppet that walks. When it dies its "deathEffect" takes its place, and fades over the `data-death-time` seconds
/// that the rules let it fall.
class GroundMovementView final : public RigView {
public:
    explicit GroundMovementView(Node& node);

private:
    void Initialize() override;
    void OnUpdate() override;
    void FadeOut();

    Node& _deathEffect = Find("deathEffect");
    float _deathTime;
};

/// A puppet that shoots, and plays "attack" from a moment before each shot. Only once the attack has been held does it
/// choose between "idle" and "walk", and it keeps that choice until the next attack.
class RangedAnimationView final : public RigView {
public:
    using RigView::RigView;

private:
    void Initialize() override { _attackPassedTime = 0; }
    void OnUpdate() override;

    float _attackPassedTime = 0;
};

} // namespace vg
