#pragma once

#include "base/math/Vec2.h"
#include "combat/components/DamageContext.h"

#include <cstdint>

namespace vg {

/// One number on the screen, which may stand for several hits. Times are game time.
struct DamageBatch {
    std::int64_t totalDamage = 0;
    DamageType damageType = DamageType::Regular;
    Vec2 position;
    float firstHitTime = 0;
    float lastHitTime = 0;
};

class IDamageNumberRenderer {
public:
    virtual ~IDamageNumberRenderer() = default;
    virtual void SpawnDamageNumber(const DamageBatch& batch) = 0;
    /// The hero's base damage, against which numbers are sized.
    virtual void SetBaseDamageAmount(int baseDamage) = 0;
};

} // namespace vg
