#pragma once

#include "combat/areas/DelayQueue.h"
#include "combat/components/Areas.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "engine/ecs/System.h"
#include "pvp/arsenal/strikes/Pvp_StrikeTargets.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
struct GameplayConfig;
struct PvpModeConfig;

/// Meteors for the fighters with the meteor item, at their fire rate, or with the phase rune, on its interval: each
/// falls on an opponent drawn at random, lands when its fuse of the match's steps has run out, hurts the opponents
/// under it and leaves a crater that burns on. A comet hits harder; the shadow calls a copy; the rune may let more
/// follow after short delays, each on its own opponent.
class Pvp_MeteorStrikeSystem final : public System {
public:
    /// Gives a fighter that holds the item what this system looks for.
    static void Arm(World& world, Entity fighter);

    Pvp_MeteorStrikeSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                           ElementalEffectApplier& elements, const PvpModeConfig& mode);

    void OnUpdate(float deltaTime) override;

private:
    struct PendingMeteor {
        Entity owner;
        int ownerTeam = 0;
        Entity target;
        DamageContext damageContext;
        bool fromShadow = false;
    };

    void TickCasters(float deltaTime, Pvp_SeededRng& rng);
    void TickRuneTimers(float deltaTime, Pvp_SeededRng& rng);
    void TickPendingMeteors(float deltaTime, Pvp_SeededRng& rng);
    void FireStrike(Entity owner, int ownerTeam, bool canCascade, bool fromShadow, Pvp_SeededRng& rng);
    void SpawnStrikeView(Entity owner, int ownerTeam, Vec2 position, DamageContext damage, bool fromShadow,
                         Pvp_SeededRng& rng);
    void ProcessImpact(Entity meteor, const MeteorStrikeComponent& strike, Entity owner);

    IEntitySpawner& _views;
    const GameplayConfig& _gameplay;
    ElementalEffectApplier& _elements;
    float _impactSeconds;
    float _lifetimeSeconds;
    DelayQueue<PendingMeteor> _pendingMeteors;
    Pvp_StrikeTargets _targets;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<MeteorBulletsComponent, Pvp_TeamComponent> _itemCasters{_world, Without<Pvp_RevivingTagComponent>};
    Filter<PhaseRuneComponent, Pvp_TeamComponent> _runeCasters{_world, Without<Pvp_RevivingTagComponent>};
    Filter<StrikeFuseComponent, MeteorStrikeComponent, Pvp_BulletOwnerComponent> _falling{_world};
};

} // namespace vg
