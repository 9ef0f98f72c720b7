#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Match.h"

namespace vg {

class Router;
struct DamageRequest;
struct HealthStatComponent;

/// Takes landed damage off health, saves fighters with the bulwark or their revivals, and announces deaths with their
/// killers; then the heals. It runs in every step, whatever the round's state.
class Pvp_HealthSystem final : public System {
public:
    static constexpr float ReviveDowntimeSeconds = 2;

    Pvp_HealthSystem(World& world, float bulwarkInvulnDurationMultiplier, Router& router)
        : System(world), _bulwarkMultiplier(bulwarkInvulnDurationMultiplier), _router(router) {}
    void OnUpdate(float deltaTime) override;

private:
    void TakeDamage(const DamageRequest& request);
    bool TryRevive(Entity target, HealthStatComponent& health);
    void Die(Entity target, HealthStatComponent& health, bool wasCritical);
    bool CanBeHealed(Entity target) const;

    float _bulwarkMultiplier;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
