#pragma once

#include "combat/components/Runes.h"
#include "engine/ecs/System.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

namespace vg {

struct GameplayConfig;

/// With the phase rune, a fighter's bullet hit may call down a rain of bullets on the spot: a rot zone that strikes
/// the opponents inside again and again. The rune waits out a cooldown after each rain.
class Pvp_BulletRainSystem final : public System {
public:
    Pvp_BulletRainSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}
    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _gameplay;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<PhaseRuneComponent> _runes{_world};
};

/// A fighter with the corpse item blows up those it kills: a share of the victim's maximum health, around its body,
/// to the killer's other opponents there.
class Pvp_CorpseExplosionSystem final : public System {
public:
    /// Gives a fighter that holds the item its share of a corpse's health: the amulet's, or a tenth.
    static void Arm(World& world, Entity fighter);

    Pvp_CorpseExplosionSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}
    void OnUpdate(float deltaTime) override;

private:
    const GameplayConfig& _gameplay;
    Filter<Pvp_MatchComponent> _match{_world};
};

} // namespace vg
