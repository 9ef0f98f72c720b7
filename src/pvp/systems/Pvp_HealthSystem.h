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

    bool TryRevive(Entity target, HealthStatComponent& healthStat);
    /// The heal grown by the fighter's primal rune, when it has a bonus.
    float ApplyHpEffectivenessBonus(Entity entity, float healAmount) const;
    /// Tells the fighter's view to play its heal effect.
    void PublishHealVfx(Entity target);

private:
    void TakeDamage(const DamageRequest& request);
    void Die(Entity target, HealthStatComponent& health, bool wasCritical);
    bool CanBeHealed(Entity target) const;
    /// Adds a share of the maximum, and shows the heal when the fighter wasn't at full health.
    void Restore(Entity target, HealthStatComponent& health, float fraction);

    float _bulwarkMultiplier;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
