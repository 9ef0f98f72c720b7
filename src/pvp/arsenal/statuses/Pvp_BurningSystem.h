#pragma once

#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <string_view>

namespace vg {

class RandomSource;
struct GameplayConfig;

/// Burns on the fighters. A burn's ticks are worked out once, from the attacker's stats as they are when it lands; a
/// later burn adds its ticks onto those pending. A burn deals one tick a tick interval, and, where the side against the
/// burning fighter has a wildfire radius, scorches the fighter's teammates within it and may spread to them.
class Pvp_BurningSystem final : public System {
public:
    static constexpr int BurnTicksPerApplication = 3;
    /// The ring that shows a wildfire's reach, drawn for a radius of 1.
    static constexpr std::string_view WildfireFxId = "wildfire_area";
    static constexpr float WildfireRingScalePerRadius = 0.625f;

    Pvp_BurningSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}

    void OnUpdate(float deltaTime) override;

    /// The damage of tick `tickIndex` of a burn that starts at `baseDamage`.
    [[nodiscard]] static int CalculateBurnTickDamage(int baseDamage, float escalation, int tickIndex);

private:
    void ApplyBurning(const Pvp_ApplyBurnRequest& request, RandomSource& random);
    void Burn(Entity fighter, BurningComponent& burn, float deltaTime);
    void ProcessContagionSpread(Entity fighter, BurningComponent& burn, float deltaTime);
    void SpreadBurning(Entity source, int tickDamage, const BurningComponent& burn, float radius);
    void ProcessSpreadBurnRequests(bool isRunning);
    /// Of the side against `victimTeam`, the first fighter's wildfire radius; 0 without one.
    [[nodiscard]] float GetOpposingWildfireRadius(int victimTeam) const;
    void EmitWildfireMirror(Entity origin, int damage, float radius);
    /// A new burn of `count` ticks from `first` on.
    BurningComponent& Ignite(Entity target, const BurningValues& values, ElementalTickDamage first);

    const GameplayConfig& _gameplay;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<BurningComponent, Pvp_TeamComponent> _burning{_world};
    mutable Filter<Pvp_TeamComponent> _fighters{_world}; ///< Searching it changes nothing.
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent>};
    Filter<BurningContagionCooldownComponent, Pvp_TeamComponent> _cooldowns{_world};
};

} // namespace vg
