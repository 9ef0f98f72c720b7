/*
 * Works out one pellet's velocity from its place in the fan and two random draws.
 */
#include "combat/shots/ShotgunFan.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {

Vec2 ShotgunFan::RollPellet(int index, const ShotTuning& config, RandomSource& random) const {
    const bool isFan = bulletCount > 1;
    // Five pellets over 40 degrees stand 10 apart from -20 to 20, and a divisor of 4 lets each
    // stray by up to 2.5 either way.
    const float gap = isFan ? spreadAngle / static_cast<float>(bulletCount - 1) : 0;
    const float place = isFan ? gap * static_cast<float>(index) - spreadAngle * 0.5f : 0;
    const float jitter = config.shotgunAngleVariationDivisor > 0 ? gap / config.shotgunAngleVariationDivisor : 0;

    const float angle = place + random.Range(-jitter, jitter);
    const float speed = random.Range(1 - config.shotgunSpeedVariationRange, 1 + config.shotgunSpeedVariationRange);
    return PortableMath::Rotated(velocity, angle) * speed;
}

} // namespace vg
