#pragma once

namespace vg {

struct ShotTuning;

/// What hits harder is drawn larger.
namespace ProjectileScaleUtil {

/// The damage as a multiple of the owner's weapon damage, times what the owner's items have added.
[[nodiscard]] float ComputeRawScale(int bulletDamage, int ownerEffective, float weaponDamageModifier,
                                    float itemScaleRatio);

/// Straight lines through (minRaw, minOutput), (1, 1) and (maxRaw, maxOutput), and flat beyond.
[[nodiscard]] float ClampScale(float rawScale, float minRaw, float maxRaw, float minOutput, float maxOutput);
[[nodiscard]] float ClampScale(float rawScale, const ShotTuning& config);

} // namespace ProjectileScaleUtil

} // namespace vg
