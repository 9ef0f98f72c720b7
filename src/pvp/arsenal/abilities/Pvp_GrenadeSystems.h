#pragma once

#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

#include <array>

namespace vg {

class IEntitySpawner;
class Router;
struct GameplayConfig;

/// Throws the cluster grenade of the fighters whose hero has it, on the ability's timer, at the first weapon's
/// target.
class Pvp_ClusterGrenadeSystem final : public System {
public:
    /// Whether a hero holds the ability, and its cooldown.
    static PvpAbilityLoadout Loadout(const HeroAbilityComponent& ability);

    Pvp_ClusterGrenadeSystem(World& world, const GameplayConfig& gameplay, Router& router)
        : System(world), _gameplay(gameplay), _router(router) {}

    void OnUpdate(float deltaTime) override;

private:
    void Cast(Entity owner, const ClusterGrenadeAbility& ability, Pvp_SeededRng& rng);

    const GameplayConfig& _gameplay;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<ActiveSkillComponent, HeroAbilityComponent, Pvp_TeamComponent> _casters{_world,
                                                                                   Without<Pvp_RevivingTagComponent>};
    Filter<Pvp_WeaponInstanceComponent> _weapons{_world};
};

/// Counts the grenades' fuses in steps and sets them off: a blast, its picture, and a ring of bomblets that burst in
/// their turn. What is seen in the air is a look beside each, which shows the flight and decides nothing.
class Pvp_GrenadeBulletSystem final : public System {
public:
    static constexpr std::size_t QueueSize = 64;

    Pvp_GrenadeBulletSystem(World& world, IEntitySpawner& views) : System(world), _views(views) {}

    void OnUpdate(float deltaTime) override;

private:
    void SpawnGrenade(GrenadeBulletComponent grenade, Entity owner);
    void StampOwner(Entity entity, Entity owner);
    void Explode(const GrenadeBulletComponent& grenade, Entity owner, Pvp_SeededRng& rng);
    [[nodiscard]] bool IsLiving(Entity owner) const;

    IEntitySpawner& _views;
    std::array<Entity, QueueSize> _explodeBuffer{};
    std::array<Entity, QueueSize> _removeBuffer{};
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<GrenadeBulletComponent, Pvp_BulletOwnerComponent> _grenades{
        _world, Without<Pvp_GrenadeLookTagComponent, IsDestroyedComponent>};
    Filter<GrenadeBulletComponent, Pvp_BulletOwnerComponent, Pvp_GrenadeLookTagComponent> _looks{
        _world, Without<IsDestroyedComponent>};
};

} // namespace vg
