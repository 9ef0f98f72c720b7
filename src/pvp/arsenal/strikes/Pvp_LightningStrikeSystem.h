#pragma once

#include "combat/areas/DelayQueue.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Runes.h"
#include "engine/ecs/System.h"
#include "pvp/arsenal/strikes/Pvp_StrikeTargets.h"
#include "pvp/rules/PvpArming.h"

#include <array>

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
struct GameplayConfig;
struct PvpModeConfig;

/// Lightning for the fighters with the lightning item, at their fire rate, or with the phase rune, on its interval:
/// each strike falls on an opponent drawn at random and lands when its fuse of the match's steps has run out. It hurts
/// the opponents under it and sends a beam from each to the nearest other opponent; a beam's hit may call another
/// strike down, less likely each generation and each time for one strike's beams. The iron rune may strike twice.
class Pvp_LightningStrikeSystem final : public System {
public:
    /// Gives a fighter that holds the item what this system looks for.
    static void Arm(World& world, Entity fighter);

    static constexpr std::size_t ParentSpawnRing = 64;

    Pvp_LightningStrikeSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                              ElementalEffectApplier& elements, const PvpModeConfig& mode);

    void OnUpdate(float deltaTime) override;

private:
    struct PendingStrike {
        Entity owner;
        int ownerTeam = 0;
        Vec2 position;
        DamageContext damageContext;
        std::uint8_t generation = 0;
        bool fromShadow = false;
    };
    /// How many strikes the beams of one strike have called down.
    struct ParentSpawn {
        Entity lightningId;
        int count = 0;
    };

    void TickCasters(float deltaTime, Pvp_SeededRng& rng);
    void TickRuneTimers(float deltaTime, Pvp_SeededRng& rng);
    void ProcessEnemyHitEvents(Pvp_SeededRng& rng);
    void FireStrike(Entity owner, int ownerTeam, Pvp_SeededRng& rng);
    void FireStrikeAtPosition(const PendingStrike& strike, Pvp_SeededRng& rng);
    void SpawnStrikeView(const PendingStrike& strike, Pvp_SeededRng& rng);
    void ProcessImpact(Entity strike, const LightningStrikeComponent& lightning, Entity owner, Pvp_SeededRng& rng);
    void LaunchBeams(Entity strike, Entity owner, int ownerTeam, std::span<const FighterBody> hit,
                     const DamageContext& damage);
    [[nodiscard]] ParentSpawn& GetOrRegisterParentSpawn(Entity parent);

    IEntitySpawner& _views;
    const GameplayConfig& _gameplay;
    ElementalEffectApplier& _elements;
    float _impactSeconds;
    float _lifetimeSeconds;
    Pvp_StrikeTargets _targets;
    DelayQueue<PendingStrike> _pendingStrikes;
    std::array<ParentSpawn, ParentSpawnRing> _parentSpawns{};
    std::size_t _parentSpawnWriteIndex = 0;
    EntityList _claimedTargetIds;
    std::vector<FighterBody> _bodies;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<LightningBulletsComponent, Pvp_TeamComponent> _itemCasters{_world, Without<Pvp_RevivingTagComponent>};
    Filter<PhaseRuneComponent, Pvp_TeamComponent> _runeCasters{_world, Without<Pvp_RevivingTagComponent>};
    Filter<StrikeFuseComponent, LightningStrikeComponent, Pvp_BulletOwnerComponent> _falling{_world};
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
};

} // namespace vg
