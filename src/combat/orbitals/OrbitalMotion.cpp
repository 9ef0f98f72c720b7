/*
 * Turns orbitals around a centre, spreads them over a ring and eases their radius, speed and size.
 * Retarget sets goals for speed and size, EaseRadius and EaseSpeedAndSize move the live values
 * towards their goals, and Advance places the orbital by those live values. ComputeKatanaCapsule
 * reads the placed position, so it has to come after the placement and be given the same centre.
 * AdvanceReverseSpin keeps the owner's direction as a sliding sign, which SpinOf turns into the
 * Spin that Advance takes.
 */
#include "combat/orbitals/OrbitalMotion.h"

#include "base/log/GameLogger.h"
#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/common/Multipliers.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/shots/Cadence.h"
#include "combat/shots/ProjectileScaleUtil.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "engine/ecs/World.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

constexpr float SettledGap = 0.001f;
constexpr float LeastBladeOffsetSqr = 0.0001f;

// Angle and position are written together, with the radius of that moment. A radius that is eased
// afterwards shows only at the next placement.
void Place(OrbitalComponent& orbital, float angle, Vec2 center) {
    orbital.currentAngle = angle;
    orbital.currentPosition = center + PortableMath::FromAngle(angle) * orbital.radius;
}

/// 1, plus a share of what the stat has gained on its base.
float GainFactor(const Stat& stat, float share) {
    // A base of 0 gives no measure for a gain, so it counts as none and the division is skipped.
    // With base 10, effective 15 and share 0.5 the result is 5 / 10 * 0.5 + 1 = 1.25.
    return stat.baseValue == 0 ? 1 : (stat.effective - stat.baseValue) / stat.baseValue * share + 1;
}

float Approach(float current, float target, float progress) {
    return std::abs(target - current) <= SettledGap ? target : SmoothStep(current, target, progress);
}

void StartReversal(ReverseSpinComponent& reverse, const PrimalRuneComponent& rune, float seconds) {
    reverse.targetDirectionSign = -1;
    reverse.holdRemainingTime = seconds;
    reverse.damageMultiplier = PositiveOrOne(rune.reverseOrbitalDamageMultiplier);
    reverse.speedMultiplier = PositiveOrOne(rune.reverseOrbitalSpeedMultiplier);
}

void TryRoll(ReverseSpinComponent& reverse, const PrimalRuneComponent& rune, RandomSource& random) {
    // Without a chance or a duration nothing is drawn, so such a rune leaves the random sequence
    // as it was.
    if (rune.reverseOrbitalChance <= 0 || rune.reverseOrbitalDuration <= 0) return;
    if (!random.Chance(rune.reverseOrbitalChance)) return;
    StartReversal(reverse, rune, rune.reverseOrbitalDuration);
    GameLogger::Log("ORBITAL", "[ReverseSpin] All orbitals reversing: hold={0}s, dmg×{1}, spd×{2}, chance={3:.0f}%",
                    reverse.holdRemainingTime, reverse.damageMultiplier, reverse.speedMultiplier,
                    rune.reverseOrbitalChance * 100);
}

// The sign slides through 0 instead of flipping, so the rings slow down, stop and then run the
// other way. At a transition speed of 4, going from 1 to -1 takes 2 / 4 = 0.5 seconds.
void TurnSign(ReverseSpinComponent& reverse, float deltaTime) {
    reverse.currentDirectionSign =
        MoveTowards(reverse.currentDirectionSign, reverse.targetDirectionSign, reverse.transitionSpeed * deltaTime);
}

} // namespace

namespace OrbitalMotion {

Spin SpinOf(const World& world, Entity owner) {
    Spin spin;
    const auto* reverse = world.Find<ReverseSpinComponent>(owner);
    if (reverse) spin.sign = reverse->currentDirectionSign;
    // The reversal's speed counts only while the sign is 0 or below, so not during the first half
    // of the swing.
    if (IsReversed(reverse)) spin.multiplier = reverse->speedMultiplier;
    if (const auto* player = world.Find<OrbitalPlayerComponent>(owner))
        spin.multiplier *= player->bargainSpeedMultiplier;
    return spin;
}

float GetRotationSpeedForOrbitType(OrbitType ring, const OrbitalConfig& config) {
    return ring == OrbitType::Second ? -config.orbitalRotationSpeed : config.orbitalRotationSpeed;
}

void Advance(OrbitalComponent& orbital, Vec2 center, Spin spin, const OrbitalConfig& config, float deltaTime) {
    // The cap holds for the owner's multiplier and the fire rate together. The enhancement's speed
    // is multiplied in afterwards and can go beyond it.
    const float haste = std::min(config.fireRateSpeedMax, spin.multiplier * orbital.fireRateSpeedMultiplier);
    const float speed =
        spin.sign * GetRotationSpeedForOrbitType(orbital.orbitType, config) * orbital.currentSpeedMultiplier * haste;
    Place(orbital, Repeat(orbital.currentAngle + speed * deltaTime, 360), center);
}

void SpaceEvenly(std::span<OrbitalComponent*> old, std::span<OrbitalComponent* const> added, Vec2 center, float phase) {
    if (old.empty() && added.empty()) return;
    // Sorting by the present angle keeps neighbours together when they move to their new seats. It
    // reorders the caller's span.
    std::ranges::sort(old, {}, &OrbitalComponent::currentAngle);

    const float gap = 360 / static_cast<float>(old.size() + added.size());
    float seat = 0;
    const auto seatNext = [&](OrbitalComponent* orbital) {
        const float angle = gap * seat++;
        Place(*orbital, phase == 0 ? angle : Repeat(phase + angle, 360), center);
    };

    std::size_t next = 0;
    for (int oldSeated = 0; OrbitalComponent * orbital : old) {
        seatNext(orbital);
        ++oldSeated;
        // Also keeps the division below from running with no new orbitals.
        if (next == added.size()) continue;
        const float oldPerAdded = static_cast<float>(old.size()) / static_cast<float>(added.size());
        // Four old and two new give 2 old per new, so a new one follows the second and the fourth
        // old one: old at 0, 60, 180 and 240 degrees, new at 120 and 300.
        if (oldSeated == RoundToInt(oldPerAdded * static_cast<float>(next + 1))) seatNext(added[next++]);
    }
    // Seats the new ones that found no turn above. With one old and three new, 0.33 rounds to 0
    // and never equals 1, so all three are seated here.
    std::ranges::for_each(added.subspan(next), seatNext);
}

float SizeFactor(float itemScaleRatio, const OrbitalConfig& config) {
    return ProjectileScaleUtil::ClampScale(PositiveOrOne(itemScaleRatio), config.orbitalScaleMinRaw,
                                           config.orbitalScaleMaxRaw, config.orbitalScaleMinOutput,
                                           config.orbitalScaleMaxOutput);
}

float SpinFactor(const Stat& fireRate, const OrbitalConfig& config) {
    // A fire rate below its base doesn't slow the orbitals: a factor of 0.75 becomes 1.
    return std::max(1.f, GainFactor(fireRate, config.fireRateSpeedCoefficient));
}

float RadiusFactor(const Stat& area, const OrbitalConfig& config) {
    return Clamp(GainFactor(area, config.areaToRadiusCoefficient), config.areaRadiusMultiplierMin,
                 config.areaRadiusMultiplierMax);
}

void Retarget(OrbitalComponent& orbital, bool isEnhanced, const EnhancedOrbitalTuning& tuning) {
    orbital.isEnhanced = isEnhanced;
    orbital.targetSpeedMultiplier = isEnhanced ? tuning.enhancedOrbitalSpeedMultiplier : 1;
    orbital.targetSizeMultiplier = isEnhanced ? tuning.enhancedOrbitalSizeMultiplier : 1;
    // The current multipliers stay as they are, so a change made halfway through another starts
    // from where that one had got to.
    orbital.transitionProgress = 0;
}

float GetCurrentRadiusMultiplier(float seconds, const EnhancedOrbitalTuning& tuning) {
    const float high = tuning.enhancedOrbitalRadiusAlternationPeriod;
    const float cycle = high + tuning.enhancedOrbitalRadiusAlternationPeriodLow;
    // With a high period of 3 and a low one of 2, second 7 is 2 into its cycle and wide, and
    // second 9 is 4 into it and low. A cycle of 0 stays wide and never reaches fmod.
    const bool isWide = cycle <= 0 || std::fmod(seconds, cycle) < high;
    return isWide ? tuning.enhancedOrbitalRadiusMultiplier : tuning.enhancedOrbitalRadiusMultiplierLow;
}

void EaseRadius(OrbitalComponent& orbital, float enhancedMultiplier, const OrbitalConfig& config, float deltaTime) {
    // Worked out from the base radius on each call, so the factors don't pile up from frame to
    // frame.
    orbital.targetRadius =
        orbital.baseRadius * (orbital.isEnhanced ? enhancedMultiplier : 1) * orbital.areaRadiusMultiplier;
    if (std::abs(orbital.targetRadius - orbital.radius) > SettledGap)
        orbital.radius = Lerp(orbital.radius, orbital.targetRadius, config.areaRadiusLerpSpeed * deltaTime);
}

void EaseSpeedAndSize(OrbitalComponent& orbital, const EnhancedOrbitalTuning& tuning, float deltaTime) {
    float& progress = orbital.transitionProgress;
    if (progress >= 1) return;
    const float duration = tuning.enhancedOrbitalTransitionDuration;
    // A duration of 0 or less finishes in one step. With 0.5 seconds and frames of 0.1, progress
    // grows by 0.2 a frame.
    progress = duration > 0 ? std::min(1.f, progress + deltaTime / duration) : 1;
    orbital.currentSpeedMultiplier = Approach(orbital.currentSpeedMultiplier, orbital.targetSpeedMultiplier, progress);
    orbital.currentSizeMultiplier = Approach(orbital.currentSizeMultiplier, orbital.targetSizeMultiplier, progress);
}

float ScaleOf(const OrbitalComponent& orbital) { return orbital.damageScaleMultiplier * orbital.currentSizeMultiplier; }

float ScaleOf(const OrbitalComponent& orbital, const KatanaOrbitalComponent& katana) {
    // Only the part above 1 is scaled down: a damage scale of 1.5 with an influence of 0.4 grows
    // the blade by 1.2.
    const float growth = (orbital.damageScaleMultiplier - 1) * katana.damageScaleInfluence + 1;
    return orbital.currentSizeMultiplier * growth * katana.sizeMult;
}

void ComputeKatanaCapsule(KatanaOrbitalComponent& katana, const OrbitalComponent& orbital, Vec2 center,
                          const OrbitalConfig& config) {
    const float scale = ScaleOf(orbital, katana);
    const Vec2 offset = orbital.currentPosition - center;
    // An orbital almost at the centre has no usable direction, so its blade points up.
    const Vec2 outward = SqrLength(offset) > LeastBladeOffsetSqr ? Normalized(offset) : Vec2{0, 1};
    const float width = config.katanaCapsuleWidth * scale;
    katana.capsuleSize = {width, std::max(width, config.katanaCapsuleHeight * scale)};
    // The capsule's long side is its height, which points up at angle 0. A blade pointing right,
    // at 0 degrees, therefore needs -90.
    katana.capsuleAngle = PortableMath::AngleOf(outward) - 90;
    katana.capsuleCenter = orbital.currentPosition + outward * config.katanaCapsuleYOffset * scale;
}

void AdvanceReverseSpin(ReverseSpinComponent& reverse, const PrimalRuneComponent& rune, RandomSource& random,
                        float deltaTime) {
    if (rune.reverseOrbitalAlwaysActive) {
        // Renewed on each call, and this branch never ticks the hold, so the reversal doesn't run
        // out here.
        StartReversal(reverse, rune, std::numeric_limits<float>::max());
        TurnSign(reverse, deltaTime);
        return;
    }
    // Rolls happen only when the rings run fully forward, so a reversal can't be rolled again
    // while it swings, holds or returns.
    if (reverse.targetDirectionSign >= 1 && reverse.currentDirectionSign >= 1) {
        if (TickTimer(reverse.rollTimer, deltaTime, reverse.rollPeriod)) TryRoll(reverse, rune, random);
        return;
    }

    TurnSign(reverse, deltaTime);
    // The hold starts to count once the sign has reached its target, so the swing takes nothing
    // from it.
    const bool isHeld = reverse.targetDirectionSign < 0 && reverse.currentDirectionSign <= reverse.targetDirectionSign;
    if (!isHeld || !TickTimer(reverse.holdRemainingTime, deltaTime, 0)) return;
    reverse.targetDirectionSign = 1;
    GameLogger::Log("ORBITAL", "[ReverseSpin] Hold expired, all orbitals returning to forward");
}

} // namespace OrbitalMotion

} // namespace vg
