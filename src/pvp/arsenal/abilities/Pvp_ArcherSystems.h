#pragma once

#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

#include <array>

namespace vg {

class IEntitySpawner;
class Router;
struct GameplayConfig;

/// Calls up the archers of the fighters whose hero has them, on the ability's timer: the missing ones of the band join
/// it, and all of them take fresh places on a ring about their fighter. The band goes when its time is up.
class Pvp_ElvenArcherSummonSystem final : public System {
public:
    /// Whether a hero holds the ability, its cooldown, and whether its archers stay.
    static PvpAbilityLoadout Loadout(const HeroAbilityComponent& ability);

    static constexpr std::size_t MaxBand = 8;

    Pvp_ElvenArcherSummonSystem(World& world, IEntitySpawner& views, Router& router)
        : System(world), _views(views), _router(router) {}

    void OnUpdate(float deltaTime) override;

private:
    void Cast(Entity owner, HeroAbilityComponent& ability, Pvp_SeededRng& rng);
    void TickDurations(float deltaTime);

    IEntitySpawner& _views;
    Router& _router;
    std::array<Entity, MaxBand> _formation{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<CompanionComponent, Pvp_BulletOwnerComponent> _archers{_world,
                                                                  Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<Pvp_TeamComponent, HeroAbilityComponent, ActiveSkillComponent> _fighters{_world};
    Filter<VanishingComponent, CompanionComponent> _vanishing{_world};
};

/// Walks the companions about their fighters, back to their places when left behind and apart from each other,
/// within the arena.
class Pvp_CompanionFollowSystem final : public System {
public:
    static constexpr float FallbackMoveSpeed = 3;
    static constexpr std::size_t MaxSeparated = 16;

    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    std::array<CompanionComponent*, MaxSeparated> _separation{};
    std::array<Entity, MaxSeparated> _separationOwners{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<CompanionComponent, Pvp_BulletOwnerComponent> _companions{_world,
                                                                     Without<IsDeadTagComponent, IsDestroyedComponent>};
};

/// The companions shoot at the opponent nearest them, at their fighter's rate and aim; the shot starts a reach ahead
/// of the companion along the aim.
class Pvp_CompanionAttackSystem final : public System {
public:
    Pvp_CompanionAttackSystem(World& world, const GameplayConfig& gameplay, float muzzleReach)
        : System(world), _gameplay(gameplay), _muzzleReach(muzzleReach) {}
    void OnUpdate(float deltaTime) override;

private:
    [[nodiscard]] Vec2 NearestOpponentDirection(Vec2 from, int ownerTeam) const;

    const GameplayConfig& _gameplay;
    float _muzzleReach;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<CompanionComponent, CompanionAttackComponent, Pvp_BulletOwnerComponent> _companions{
        _world, Without<IsDeadTagComponent, IsDestroyedComponent>};
    mutable Filter<Pvp_TeamComponent, MovementComponent> _living{_world,
                                                                 Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
};

} // namespace vg
