#pragma once

#include "base/math/Math.h"
#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "engine/ecs/Entity.h"

#include <array>
#include <string>

namespace vg {

/// On the hero and on ranged enemies. The hero uses only the timer, and its stats for the rest.
struct AutoFireComponent {
    float timer = 0;
    float cooldown = 0;
    float projectileDamageMultiplier = 0; ///< Times the enemy's contact damage.
    float shotSpeed = 0;
    float range = 0;
};
struct EnemyProjectileComponent {
    InternedName projectileId;
};

/// The follow-up shot that each of the hero's guns may have waiting.
struct DoubleTapComponent {
    struct Shot {
        float timer = 0;
        bool active = false;
        float diagonalAngle = 0;
        float diagonalDamageBonus = 0;
    };
    std::array<Shot, 2> guns;
};

struct GunDirectionComponent {
    Vec2 direction{0, 1}; ///< From the owner to its target, not normalised; zero without a target.
    Vec2 offset;          ///< From the owner to the muzzle.
};

struct DualWieldComponent {
    struct Gun {
        Vec2 pivotOffset;
        Vec2 fireOffset;
        Entity closestTarget;
        Vec2 direction; ///< From the pivot to the target, not normalised; zero without a target.
    };
    std::array<Gun, 2> weapons;
    int nextGunIndex = 0;
};

/// The look of the hero's bullets.
struct ProjectileShapeComponent {
    std::string projectileId = "bullet";
};

// Options that items give the hero, and that every new bullet copies.

/// How many enemies one bullet may go on to, and how its damage fades on the way.
struct MultiHitConfig {
    int itemMaxAmount = 0;
    int mythicMaxAmount = 0;
    float defaultDamageMultiplier = 0.7f;
    float damageDecayReduction = 0;
    bool disabled = false;
    float reductionMultiplier = 0;

    [[nodiscard]] int GetEffectiveAmount() const {
        return Reduced(itemMaxAmount > mythicMaxAmount ? itemMaxAmount : mythicMaxAmount);
    }
    [[nodiscard]] int GetItemOnlyAmount() const { return Reduced(itemMaxAmount); }

private:
    [[nodiscard]] int Reduced(int amount) const {
        if (disabled) return 0;
        return reductionMultiplier > 0 ? FloorToInt((1 - reductionMultiplier) * static_cast<float>(amount)) : amount;
    }
};
struct PierceConfigComponent : MultiHitConfig {
    float mythicDamageMultiplier = 0;
};
struct ChainConfigComponent : MultiHitConfig {
    int mythicSplitShotLimit = 0;
    int chainLimitHardCap = 0;
    int splitShotChainHardCap = 0;
};

struct SplashConfigComponent {
    float damageMultiplier = 0;
    float beltBonusMultiplier = 0; ///< The share of the gap to full damage that the belt closes.

    [[nodiscard]] float GetEffectiveMultiplier() const {
        return beltBonusMultiplier > 0 ? damageMultiplier + beltBonusMultiplier * (1 - damageMultiplier)
                                       : damageMultiplier;
    }
};
struct SplitShotConfigComponent {
    int maxSequence = 0;
};
struct LaserConfigComponent {
    float laserSpeed = 0;
};
struct IcicleConfigComponent {};
struct SlowDownBulletConfigComponent {};

} // namespace vg
