#pragma once

#include "combat/components/Debuffs.h"
#include "combat/components/Lifecycle.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpFighterBodies.h"

#include <array>

namespace vg {

struct GameplayConfig;

/// Keeps the zones that go with a fighter on it; one whose fighter is gone stays where it was last.
class Pvp_BindPositionSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_PositionComponent, Pvp_BindPositionComponent> _bound{_world, Without<IsDestroyedComponent>};
};

/// Runs the zones' timers, whatever the round's state, and asks for a zone's hit or an aura's pulse when one runs out.
class Pvp_PeriodicEffectSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_PeriodicEffectComponent> _zones{_world};
};

/// Deals a rot zone's stored hit to every opponent that its circle touches, harder in a crowd with the owner's rune,
/// with the owner's elements.
class Pvp_AoeDamageRequestSystem final : public System {
public:
    Pvp_AoeDamageRequestSystem(World& world, float fighterRadius) : System(world), _fighters(world, fighterRadius) {}
    void OnUpdate(float deltaTime) override;

private:
    Filter<Pvp_MatchComponent> _match{_world};
    PvpFighterBodies _fighters;
    std::array<FighterBody, 32> _targets{};
};

/// Fires the purge aura's pulses: damage from its owner's stats, now and then a run of full pulses, a critical roll for
/// each opponent inside, who also takes more from every hit of the step while the owner's rune says so.
class Pvp_PulseRequestSystem final : public System {
public:
    Pvp_PulseRequestSystem(World& world, const GameplayConfig& gameplay, float fighterRadius)
        : System(world), _gameplay(gameplay), _fighters(world, fighterRadius) {}
    void OnUpdate(float deltaTime) override;

private:
    void ProcessPulse(Entity zone, Entity owner, Pvp_SeededRng& rng);
    void StampAuraVulnerability(Entity owner, int count);

    const GameplayConfig& _gameplay;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<WeakenedComponent> _weakened{_world};
    PvpFighterBodies _fighters;
    std::array<FighterBody, 32> _targets{};
};

} // namespace vg
