#pragma once

#include "combat/components/Melee.h"

#include <string_view>

namespace vg {

class ElementalEffectApplier;
class IEntitySpawner;
class RandomSource;
class World;
struct GameplayConfig;
struct Target;
struct WeaponComponent;

/// Starts the swings of a bat, and deals their hits.
class MeleeSwings final {
public:
    static constexpr std::string_view ArcViewId = "melee_swing";
    static constexpr std::string_view FullCircleViewId = "melee_swing_360";

    struct Deps {
        World& world;
        RandomSource& random;
        IEntitySpawner& views;
        ElementalEffectApplier& elements;
        const GameplayConfig& gameplay;
    };
    explicit MeleeSwings(Deps deps) : _deps(deps), _world(deps.world) {}

    /// Gives the wielder a fresh MeleeAttackComponent. All hits of a swing share one critical roll.
    void CreateSwing(Entity wielder, Vec2 direction);
    /// Damage, on-hit effects, and a ball that flies on from the target.
    void HitEnemy(Entity wielder, MeleeAttackComponent& swing, const Target& target);

private:
    [[nodiscard]] DamageContext CalculateDamageContext(Entity wielder, const WeaponComponent& weapon);
    void ShowSwing(Entity wielder, const WeaponComponent& weapon, MeleeAttackComponent& swing);
    void AddEffectComponents(Entity swingEntity, Entity wielder, const WeaponComponent& weapon);
    void LaunchBalls(Entity wielder, const MeleeAttackComponent& swing, const Target& target, Vec2 direction,
                     const DamageContext& hit);

    Deps _deps;
    World& _world;
};

} // namespace vg
