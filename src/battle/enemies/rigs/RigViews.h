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
    /// "idle" or "walk", unless that is playing already.
    void PlayGait();

    ManualAnimationPlayer& _animationPlayer = Find("rig").GetOrAdd<ManualAnimationPlayer>();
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

/// A puppet that shoots, and plays "attack" around each shot.
class RangedAnimationView final : public RigView {
public:
    using RigView::RigView;

private:
    void Initialize() override { _attackTimeLeft = 0; }
    void OnUpdate() override;

    float _attackTimeLeft = 0;
};

} // namespace vg
