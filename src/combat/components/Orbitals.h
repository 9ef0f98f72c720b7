/*
 * Describes orbitals circling the hero as plain data: a request to spawn them, the state of each
 * orbital, and the hero's own modifiers. Nothing here computes; code elsewhere reads and writes
 * the fields. Factors that start at 1 leave a value unchanged, while those that start at 0 would
 * wipe out a product until they are filled in.
 */
#pragma once

#include "base/containers/SmallVector.h"
#include "base/math/Vec2.h"
#include "core/enums/ItemEnums.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

namespace vg {

struct SpawnOrbitalRequest {
    int count = 0;
    OrbitType orbitType = OrbitType::First;
    OrbitalEffectType effectType = OrbitalEffectType::None;
};

// Speed and size each keep a current and a target value. They start equal, with
// `transitionProgress` at 1, so a new orbital has no change under way.
struct OrbitalComponent {
    float radius = 0;
    float currentAngle = 0;
    Vec2 currentPosition;
    OrbitalEffectType orbitalEffect = OrbitalEffectType::None;
    OrbitType orbitType = OrbitType::First;
    float baseRadius = 0;
    float targetRadius = 0;
    float currentSpeedMultiplier = 1;
    float targetSpeedMultiplier = 1;
    float currentSizeMultiplier = 1;
    float targetSizeMultiplier = 1;
    float transitionProgress = 1;
    bool isEnhanced = false;
    float damageScaleMultiplier = 1;
    float fireRateSpeedMultiplier = 1;
    float areaRadiusMultiplier = 1;
};

/// An orbital hits each enemy once a turn.
struct OrbitalCollisionComponent {
    float collisionRadius = 0;
    float baseCollisionRadius = 0;
    LayerMask layerMask = 0;
    float previousAngle = 0;
    float totalRotation = 0;
    SmallVector<Entity, 16> hitEnemiesThisRotation;
};

// Both `damageMult` and `sizeMult` start at 0, so they need values before they serve as factors.
struct KatanaOrbitalComponent {
    float sizeMult = 0;
    float damageScaleInfluence = 0;
    bool applyElements = false;
    float damageMult = 0;
    float critBonus = 0;
    Vec2 capsuleSize;
    Vec2 capsuleCenter;
    float capsuleAngle = 0;
};
struct ShieldOrbitalDamageComponent {
    float damageMult = 0;
};
/// Active once the shield has stopped a shot.
struct ShieldComponent {
    bool isActive = false;
};

// On the hero.

struct OrbitalPlayerComponent {
    float bargainSpeedMultiplier = 1;
};
struct ShieldOrbitalComponent {
    bool isActive = false;
};
struct EnhancedOrbitalsComponent {};
struct ReverseSpinComponent {
    // Since it eases rather than flips, a reversal passes through 0, where the sign gives no spin.
    float currentDirectionSign = 1; ///< Eases between 1 and, when reversed, -1.
    float targetDirectionSign = 1;
    float holdRemainingTime = 0;
    float transitionSpeed = 4;
    float damageMultiplier = 1;
    float speedMultiplier = 0;
    float rollTimer = 5;
    float rollPeriod = 5;
};

} // namespace vg
