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

/// Lays the blaze cone of the fighters whose hero has it, on the ability's timer, toward where the first weapon's
/// target stands.
class Pvp_IncinerateSystem final : public System {
public:
    /// Whether a hero holds the ability, and its cooldown, which its charges share.
    static PvpAbilityLoadout Loadout(const HeroAbilityComponent& ability);

    Pvp_IncinerateSystem(World& world, IEntitySpawner& views, Router& router)
        : System(world), _views(views), _router(router) {}

    void OnUpdate(float deltaTime) override;

private:
    void Cast(Entity owner);

    IEntitySpawner& _views;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<ActiveSkillComponent, HeroAbilityComponent, Pvp_TeamComponent> _casters{_world,
                                                                                   Without<Pvp_RevivingTagComponent>};
    Filter<Pvp_WeaponInstanceComponent> _weapons{_world};
};

/// Burns what the cones cover at their passes: a sector from where the owner stands now toward the cast's aim, the
/// damage worked out afresh at each pass, harder in a crowd, with a critical roll for each opponent, lowest hero index
/// first.
class Pvp_IncinerateConeSystem final : public System {
public:
    static constexpr std::size_t MaxTargets = 8;
    static constexpr std::size_t ExpiryQueueSize = 16;

    Pvp_IncinerateConeSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}

    void OnUpdate(float deltaTime) override;

private:
    void RunDamagePass(const BlazeConeComponent& cone, Entity owner, Pvp_SeededRng& rng);

    const GameplayConfig& _gameplay;
    std::array<Entity, ExpiryQueueSize> _expiredBuffer{};
    std::array<Entity, MaxTargets> _targets{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<BlazeConeComponent, Pvp_BulletOwnerComponent> _cones{_world, Without<IsDestroyedComponent>};
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent>};
};

} // namespace vg
