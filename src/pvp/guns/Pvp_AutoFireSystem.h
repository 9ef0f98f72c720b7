#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <string>

namespace vg {

class RandomSource;
class Router;
struct GameplayConfig;
struct WeaponComponent;

/// Fires every fighter's weapons by themselves: shots and volleys for guns, a swing for the bat. A weapon's timer runs
/// only while it has a target and its owner can act, and every chance is drawn from the match's generator, in the
/// order of the weapons and of their shots.
class Pvp_AutoFireSystem final : public System {
public:
    /// `muzzleReach`: how far in front of the hand a shot starts, along the aim.
    Pvp_AutoFireSystem(World& world, const GameplayConfig& gameplay, Router& router, float muzzleReach)
        : System(world), _gameplay(gameplay), _router(router), _muzzleReach(muzzleReach) {}

    void OnUpdate(float deltaTime) override;

private:
    struct Shadow {
        Vec2 offset;
        float bulletMultiplier = 1;
    };

    [[nodiscard]] bool IsIncapacitated(Entity owner) const;
    void Fire(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config, RandomSource& random);
    void FirePistol(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config, RandomSource& random);
    void FireSmg(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config, RandomSource& random);
    void FireShotgun(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config, RandomSource& random);
    void FireDirectional(Pvp_WeaponInstanceComponent& weapon, float speedBonus, RandomSource& random);
    void FireDeferredShot(Pvp_WeaponInstanceComponent& weapon, const WeaponComponent& config, RandomSource& random);

    /// The flash and the bang of one pull of the trigger; gives the bullet of the owner's shots.
    std::string PublishRangedWeaponEffects(Entity owner);
    [[nodiscard]] Vec2 MuzzleOf(const Pvp_WeaponInstanceComponent& weapon) const;
    [[nodiscard]] Vec2 Deviate(Entity owner, Vec2 perfectAim, RandomSource& random) const;
    void CacheShadowAim(const Pvp_WeaponInstanceComponent& weapon);

    void PublishDirectional(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId, Vec2 position,
                            Vec2 direction, float damageBonus, float speedBonus);
    void PublishDiagonalPair(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId, Vec2 position,
                             Vec2 aim, float angle, float damageBonus, float speedBonus);
    void PublishShotgun(const Pvp_WeaponInstanceComponent& weapon, const std::string& bulletId, Vec2 position,
                        Vec2 direction, const WeaponComponent& config, float damageBonus);

    [[nodiscard]] bool TryGetShadow(Entity owner, Shadow& shadow) const;
    /// Moves a shot to the shadow's muzzle, and turns it to the owner's aim point by the owner's own turn from its aim.
    void ApplyShadowAim(Vec2 shadowOffset, Vec2& position, Vec2& direction) const;

    const GameplayConfig& _gameplay;
    Router& _router;
    float _muzzleReach;
    Filter<Pvp_WeaponInstanceComponent> _weapons{_world};
    Filter<Pvp_MatchComponent> _match{_world};

    // The owner's perfect aim and aim point of the firing now under way, which its shadow copies aim from.
    Vec2 _shadowRefAim;
    Vec2 _shadowTargetPos;
    bool _hasShadowAimTarget = false;
};

} // namespace vg
