#pragma once

#include "engine/ecs/EntityProvider.h"

#include <optional>

namespace vg {

class Collider;

/// A crate that stands until it is hit, flies apart, and then goes back to its pool.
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
    std::optional<float> _deathTimer; ///< None while it stands.
};

} // namespace vg
