#pragma once

#include "battle/projectiles/strikes/StrikeSystem.h"
#include "combat/components/Areas.h"

namespace vg {

/// Meteors. Each leaves a crater that goes on hurting, and with the right runes it may be a comet, or bring a cascade
/// of others after it.
class MeteorStrikeSystem final : public StrikeSystem {
public:
    explicit MeteorStrikeSystem(Deps deps) : StrikeSystem(deps, StrikeType::Meteor) {}

    void OnUpdate(float deltaTime) override;

private:
    void Cast(const PendingStrike& meteor) override;
    void TryCascade(PendingStrike meteor);
    void SpawnMeteorView(Vec2 position, const PendingStrike& pending);
    void Land(Entity entity, const MeteorStrikeComponent& meteor);

    Filter<StrikeFuseComponent, MeteorStrikeComponent> _falling{_world};
};

} // namespace vg
