/*
 * Turns a bullet's damage into a raw scale, and bends that raw scale into the range that may be
 * drawn.
 */
#include "combat/shots/ProjectileScaleUtil.h"

#include "base/math/Math.h"
#include "combat/components/DamageContext.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg::ProjectileScaleUtil {

float ComputeRawScale(int bulletDamage, int ownerEffective, float weaponDamageModifier, float itemScaleRatio) {
    // 75 damage against an owner's 100 at a modifier of 0.5 is 1.5, and a ratio of 1.2 makes it
    // 1.8. The floor of 1 keeps the division from meeting zero.
    const int weaponDamage =
        std::max(1, ScaleDamage(ownerEffective, weaponDamageModifier > 0 ? weaponDamageModifier : 1));
    return static_cast<float>(bulletDamage) / static_cast<float>(weaponDamage) * itemScaleRatio;
}

float ClampScale(float rawScale, float minRaw, float maxRaw, float minOutput, float maxOutput) {
    const float raw = Clamp(rawScale, minRaw, maxRaw);
    // With a raw 0.5 drawn as 0.8, a raw 0.75 gives 0.9.
    return raw < 1 ? Lerp(minOutput, 1.f, InverseLerp(minRaw, 1, raw))
                   : Lerp(1.f, maxOutput, InverseLerp(1, maxRaw, raw));
}

float ClampScale(float rawScale, const ShotTuning& config) {
    return ClampScale(rawScale, config.bulletScaleMinRaw, config.bulletScaleMaxRaw, config.bulletScaleMinOutput,
                      config.bulletScaleMaxOutput);
}

} // namespace vg::ProjectileScaleUtil
