#pragma once

#include "engine/ecs/EntityProvider.h"
#include "engine/tween/Tween.h"

namespace vg {

class IPlayableAreaService;

/// A pickup that may hop aside as it drops, lies still, and then follows the pull towards the hero. The prefab's root
/// sets the hop with "data-jump-range" and "data-jump-speed". Only the view's first pickup hops: taken again from the
/// pool, a view lies where it drops.
class PickupDropView : public EntityProvider {
public:
    explicit PickupDropView(Node& node);

protected:
    void Initialize() override;
    void OnUpdate() override;
    /// Where the hop ends, measured from its start.
    virtual Vec2 JumpOffset(float range);
    /// How the hop goes; at an even pace unless a kind says otherwise.
    void SetJumpEase(Ease ease) { _jumpEase = ease; }

private:
    void Jump();

    const IPlayableAreaService& _area = Service<IPlayableAreaService>();
    float _jumpRange;
    float _jumpSpeed;
    Ease _jumpEase = Ease::Linear;
    bool _hasBound = false;
    /// The spawner places a view only after it has woken, so the hop waits for the first update.
    bool _isFresh = false;
    Tween _jump;
};

/// A heal, a magnet and a bomb lie and are pulled alike.
using MeatView = PickupDropView;
using MagnetView = PickupDropView;
using BombView = PickupDropView;

} // namespace vg
