#pragma once

#include "combat/components/Melee.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpFighterBodies.h"

#include <array>

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
struct GameplayConfig;
struct WeaponComponent;

/// The swings of the bat fighters: each asked-for swing aims at the nearest opponent, and then sweeps step by step,
/// hitting every opponent that the blade reaches once, in the order it reaches them. A hit asks for its damage and its
/// on-hit effects in this step, and sends a tooth flying on from the struck fighter. When the round stops running,
/// every swing ends at once.
class Pvp_MeleeAttackSystem final : public System {
public:
    static constexpr int MaxTargets = 32;

    Pvp_MeleeAttackSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                          ElementalEffectApplier& elements, float fighterRadius)
        : System(world), _views(views), _gameplay(gameplay), _elements(elements), _bodies(world, fighterRadius) {
        _hitListPool.reserve(PooledHitLists);
        _hitListPool.resize(PooledHitLists);
    }

    void OnUpdate(float deltaTime) override;

    /// A swing lasts one swing interval of the fighter's, however fast, capped by the weapon's own length.
    [[nodiscard]] static float CalculateSwingDuration(const World& world, Entity fighter,
                                                      const WeaponComponent& weapon);

private:
    using HitList = decltype(MeleeAttackComponent::hitEnemyIds);
    /// As many swings as are likely under way at once; the pool grows past it if need be.
    static constexpr std::size_t PooledHitLists = 8;

    struct ArcHit {
        FighterBody target;
        Vec2 direction;
        float angleKey = 0;
        float distSq = 0;
    };

    void StartSwing(Entity fighter, RandomSource& random);
    /// The unit direction, in the plane, to the nearest opponent that is alive or coming back to life; of two as near,
    /// the one of the lower hero index. False, with a zero direction, when none stands further off than a hair.
    bool TryGetClosestOpponentDirection(Vec2 fromPosition, int ownerTeamId, Vec2& direction);
    void StampSwingOwner(Entity swing, Entity owner, int ownerTeamId);
    /// The owner's elements, and the weapon's slow and the owner's splash where the swing doesn't carry them yet.
    void AddEffectComponents(Entity swing, Entity owner, const WeaponComponent& weapon);
    /// The rune's two diagonal teeth on every hit of this swing: one draw, and only where the rune gives a chance and
    /// an angle.
    bool TryRollDiagonal(Entity owner, RandomSource& random, float& angle, float& damageBonus);
    void AdvanceSwing(Entity fighter, MeleeAttackComponent& swing, float deltaTime, RandomSource& random);
    void FinishSwing(Entity fighter, MeleeAttackComponent& swing);
    /// An empty list of the entities a swing has struck, from those that ended swings gave back.
    HitList RentHitList();
    void ReturnHitList(HitList list);
    [[nodiscard]] DamageContext CalculateDamageContext(Entity fighter, const WeaponComponent& weapon,
                                                       RandomSource& random) const;
    Entity SpawnSwingView(Entity fighter, const WeaponComponent& weapon, const MeleeAttackComponent& swing);
    void HitEnemiesInSweptArea(Entity fighter, MeleeAttackComponent& swing, Vec2 fighterPosition, RandomSource& random);
    void HitEnemy(Entity fighter, MeleeAttackComponent& swing, const ArcHit& hit, RandomSource& random);
    void PublishTooth(Entity fighter, const FighterBody& target, Vec2 aim, const DamageContext& damage,
                      float weaponDamageModifier);
    [[nodiscard]] bool IsStartable(Entity fighter) const;

    IEntitySpawner& _views;
    const GameplayConfig& _gameplay;
    ElementalEffectApplier& _elements;
    PvpFighterBodies _bodies;
    Filter<Pvp_TeamComponent, MeleeAttackComponent> _swinging{_world};
    Filter<Pvp_MatchComponent> _match{_world};

    /// Lists that hold their room from swing to swing, so that a swing takes nothing from the heap.
    std::vector<HitList> _hitListPool;
    std::array<FighterBody, MaxTargets> _candidates{};
    std::array<ArcHit, MaxTargets> _arcHits{};
};

} // namespace vg
