#pragma once

#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <array>
#include <string_view>

namespace vg {

class RandomSource;
struct GameplayConfig;

/// Poison on the fighters. Its ticks are worked out once, from the attacker's stats as it lands, and may grow tick by
/// tick with the attacker's phase rune; a later poison adds its ticks onto those pending. A contagious poison passes
/// to the bearer's teammates nearby, and a fighter whose phase rune strikes with venom poisons an opponent drawn at
/// random, or every opponent around it, each time the rune's interval runs out.
class Pvp_PoisonSystem final : public System {
public:
    static constexpr int PoisonTicksPerApplication = 10;
    /// The venom area's effect is drawn for a radius of 2.5.
    static constexpr float PoisonAreaRadiusToScale = 0.4f;
    static constexpr std::string_view PoisonAreaFxId = "poison_area";

    Pvp_PoisonSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}

    void OnUpdate(float deltaTime) override;

    /// The damage of tick `tickIndex` of a poison that starts at `baseDamage` and grows by `step` of it a tick.
    [[nodiscard]] static int EscalatedTick(int baseDamage, float step, int tickIndex);

private:
    struct Application {
        Entity attacker;
        Entity target;
        int hitDamage = 0;
        PoisonValues values;
        bool instantTick = false;
    };
    void ApplyPoison(const Application& application, RandomSource& random);
    void TickVenomAutoFire(float deltaTime, RandomSource& random);
    [[nodiscard]] Entity FindRandomOpponent(int attackerTeam, RandomSource& random);
    void Poison(Entity fighter, PoisonComponent& poison, float deltaTime);
    void ProcessContagionSpread(Entity fighter, PoisonComponent& poison, float deltaTime);
    void SpreadPoison(Entity source, int tickDamage, float rate);
    void ProcessSpreadPoisonRequests(bool isRunning);
    /// Of the side against `victimTeam`, the first fighter's poison weaken; 0 without one.
    [[nodiscard]] float GetOpposingPoisonWeaken(int victimTeam) const;

    const GameplayConfig& _gameplay;
    std::array<Entity, 8> _targetBuffer{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<PoisonComponent, Pvp_TeamComponent> _poisoned{_world};
    mutable Filter<Pvp_TeamComponent> _fighters{_world}; ///< Searching it changes nothing.
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
    Filter<PoisonContagionCooldownComponent, Pvp_TeamComponent> _cooldowns{_world};
};

} // namespace vg
