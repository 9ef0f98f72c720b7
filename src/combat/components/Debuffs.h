#pragma once

#include "engine/ecs/Entity.h"

namespace vg {

/// What makes an enemy deal less and take more. A timed value counts only while its timer is above 0.
struct WeakenedComponent {
    float shockDamageReduction = 0;
    float shockTimeRemaining = 0;
    float poisonDamageReduction = 0;
    float shockedEnemyDamageAddition = 0;
    float shockedEnemyDamageIncreaseTimeRemaining = 0;
    float aoeDamageIncreaseAddition = 0;
    float aoeDamageIncreaseTimeRemaining = 0;
    float impaleDamageBonus = 0;
    float impaleTimeRemaining = 0;
    float exposeDamageBonus = 0;
    float exposeTimeRemaining = 0;
    bool skipCurrentFrameDamageIncrease = false;
    float purgeDamageAddition = 0;
    float maimDamageReduction = 0;
    float maimTimeRemaining = 0;
    float suppressDamageReduction = 0;
    float suppressTimeRemaining = 0;
    float shackleDamageReduction = 0;
    float shackleTimeRemaining = 0;

    /// The factor on the damage that this enemy deals.
    [[nodiscard]] float GetDamageMultiplier() const {
        const auto kept = [](float reduction, float timeRemaining) { return timeRemaining > 0 ? 1 - reduction : 1; };
        return (1 - poisonDamageReduction) * kept(shockDamageReduction, shockTimeRemaining) *
               kept(maimDamageReduction, maimTimeRemaining) * kept(suppressDamageReduction, suppressTimeRemaining) *
               kept(shackleDamageReduction, shackleTimeRemaining);
    }
};

struct ApplyAoeVulnerabilityRequest {
    Entity targetEntity;
};
struct ApplyImpaleRequest {
    Entity targetEntity;
};
struct ApplyMaimRequest {
    Entity targetEntity;
};
struct ApplyShackleRequest {
    Entity targetEntity;
};

/// Linked enemies share the damage they take.
struct LinkedComponent {
    float timeRemaining = 0;
};
struct ApplyLinkRequest {
    Entity targetEntity;
};

} // namespace vg
