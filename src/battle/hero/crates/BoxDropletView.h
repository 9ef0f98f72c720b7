#pragma once

#include "engine/ecs/EntityProvider.h"

namespace vg {

class Collider;

/// A crate that stands until it is hit and then flies apart, for as long as the rules let it fall.
class BoxDropletView final : public EntityProvider {
public:
    static constexpr float DeathAnimationDuration = 0.3888889f;

    explicit BoxDropletView(Node& node);

private:
    void Initialize() override;
    void OnUpdate() override;
    void ShowBroken(bool isBroken);

    Collider& _collider;
    Node& _crate = Find("crate");
    Node& _deathEffect = Find("deathEffect");
    bool _isBroken = false;
};

} // namespace vg
