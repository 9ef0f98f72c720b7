#pragma once

#include "combat/components/Orbitals.h"

#include <span>

namespace vg {

class RandomSource;
class World;
struct EnhancedOrbitalTuning;
struct OrbitalConfig;
struct PrimalRuneComponent;
struct Stat;

/// How orbitals move, grow and spread.
namespace OrbitalMotion {

/// What the owner does to the turning of all its rings.
struct Spin {
    float sign = 1;
    float multiplier = 1;
};
[[nodiscard]] Spin SpinOf(const World& world, Entity owner);

/// Degrees a second. Neighbouring rings turn against each other.
[[nodiscard]] float GetRotationSpeedForOrbitType(OrbitType ring, const OrbitalConfig& config);
void Advance(OrbitalComponent& orbital, Vec2 center, Spin spin, const OrbitalConfig& config, float deltaTime);

/// Spaces one ring evenly from `phase` degrees. The old orbitals are sorted and keep their order around the ring, and
/// the new ones go between them.
void SpaceEvenly(std::span<OrbitalComponent*> old, std::span<OrbitalComponent* const> added, Vec2 center,
                 float phase = 0);

// What the owner's stats make of its orbitals.
[[nodiscard]] float SizeFactor(float itemScaleRatio, const OrbitalConfig& config);
[[nodiscard]] float SpinFactor(const Stat& fireRate, const OrbitalConfig& config);
[[nodiscard]] float RadiusFactor(const Stat& area, const OrbitalConfig& config);

/// Starts the change of speed and size, to the enhanced ones or back.
void Retarget(OrbitalComponent& orbital, bool isEnhanced, const EnhancedOrbitalTuning& tuning);
/// Enhanced rings breathe: this is their radius factor so long after the enhancement began.
[[nodiscard]] float GetCurrentRadiusMultiplier(float seconds, const EnhancedOrbitalTuning& tuning);
void EaseRadius(OrbitalComponent& orbital, float enhancedMultiplier, const OrbitalConfig& config, float deltaTime);
void EaseSpeedAndSize(OrbitalComponent& orbital, const EnhancedOrbitalTuning& tuning, float deltaTime);

[[nodiscard]] float ScaleOf(const OrbitalComponent& orbital);
/// A blade is long already, so it takes only a share of the growth that damage brings.
[[nodiscard]] float ScaleOf(const OrbitalComponent& orbital, const KatanaOrbitalComponent& katana);
/// Points the blade's capsule away from the centre of its ring.
void ComputeKatanaCapsule(KatanaOrbitalComponent& katana, const OrbitalComponent& orbital, Vec2 center,
                          const OrbitalConfig& config);

/// Rolls for a reversal now and then, holds it, and swings back.
void AdvanceReverseSpin(ReverseSpinComponent& reverse, const PrimalRuneComponent& rune, RandomSource& random,
                        float deltaTime);
[[nodiscard]] inline bool IsReversed(const ReverseSpinComponent* reverse) {
    return reverse && reverse->currentDirectionSign <= 0;
}

} // namespace OrbitalMotion

} // namespace vg
