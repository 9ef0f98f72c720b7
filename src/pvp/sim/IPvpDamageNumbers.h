#pragma once

#include "base/math/Vec2.h"
#include "combat/components/DamageContext.h"

#include <cstdint>

namespace vg {

/// One number for one hit of a match. The time is that of the frame's clock.
struct PvpDamageNumber {
    std::int64_t damage = 0;
    DamageType style = DamageType::Regular;
    Vec2 position;
    float time = 0;
};

/// Whoever shows the numbers of a match's hits.
class IPvpDamageNumbers {
public:
    /// The base damage of the first fighter, against which numbers are sized.
    virtual void SetBaseDamage(int baseDamage) = 0;
    virtual void Show(const PvpDamageNumber& number) = 0;

protected:
    ~IPvpDamageNumbers() = default;
};

} // namespace vg
