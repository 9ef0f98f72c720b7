/*
 * Works out a damage number's size, drift and opacity purely from its age and its style, so a
 * caller stores no animation state, and picks the style for a damage type.
 */
#include "battle/presentation/effects/DamageNumberStyleConfig.h"

#include "base/math/Math.h"

namespace vg {
namespace {

constexpr float StartScale = 0.3f;
constexpr float StrongHitFactor = 1.2f;

// Without a duration the motion is a step, 0 before its start and 1 from then on, which avoids
// dividing by zero.
float Eased(Ease ease, float elapsed, float duration) {
    return ApplyEase(ease, duration > 0 ? elapsed / duration : elapsed >= 0 ? 1.f : 0.f);
}

} // namespace

// With a base of 11 the strong limit is 13.2 rounded up to 14: damage under 11 is weak, 11 to 14
// keeps a scale of 1, and 15 is strong.
float DamageNumberStyleConfig::DamageScale(std::int64_t damage, int baseDamage) const {
    if (damage < baseDamage) return minScale;
    return damage > CeilToInt(static_cast<float>(baseDamage) * StrongHitFactor) ? maxScale : 1;
}

// OutBack runs past 1 before it settles, and the unclamped blend lets the number swell beyond
// scalePopAmount for a moment.
float DamageNumberStyleConfig::ScaleAt(float age) const {
    return LerpUnclamped(StartScale, scalePopAmount, Eased(Ease::OutBack, age, popDuration));
}

Vec2 DamageNumberStyleConfig::DriftAt(float age) const {
    return moveDirection * (moveDistance * Eased(moveEase, age - moveDelay, moveDuration));
}

// With the default fade, a number aged 1 second is halfway through, InQuad gives 0.25 and the
// opacity is 0.75.
float DamageNumberStyleConfig::AlphaAt(float age) const {
    return Clamp01(1 - Eased(fadeEase, age - fadeDelay, fadeDuration));
}

const DamageNumberStyleConfig& DamageNumberStyles::GetStyleForDamageType(DamageType type) const {
    switch (type) {
    case DamageType::Critical: return criticalDamageStyle;
    case DamageType::Fire: return fireDamageStyle;
    case DamageType::Poison: return poisonDamageStyle;
    case DamageType::PlayerDamage: return playerDamageStyle;
    case DamageType::Dodge: return dodgeDamageStyle;
    case DamageType::Savage: return savageDamageStyle;
    case DamageType::Frost: return frostDamageStyle;
    case DamageType::Shocking: return shockingDamageStyle;
    case DamageType::FireCrit: return fireCritDamageStyle;
    case DamageType::PoisonCrit: return poisonCritDamageStyle;
    case DamageType::FrostCrit: return frostCritDamageStyle;
    case DamageType::ShockingCrit: return shockingCritDamageStyle;
    // Types without a case, Execute among them, share the regular style.
    default: return regularDamageStyle;
    }
}

} // namespace vg
