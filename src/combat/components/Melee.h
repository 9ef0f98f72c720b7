#pragma once

#include "base/containers/SmallVector.h"
#include "base/math/Vec2.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

namespace vg {

/// Asks the hero for a swing of its melee weapon.
struct StartMeleeAttackRequest {};

/// On the hero, for the length of one swing.
struct MeleeAttackComponent {
    float swingProgress = 0;
    float swingDuration = 0;
    float arcAngle = 0;
    float range = 0;
    float innerRadius = 0; ///< Enemies this close are hit whatever their angle.
    float knockbackMultiplier = 0;
    Vec2 swingDirection;
    DamageContext damageContext;
    SmallVector<Entity, 32> hitEnemyIds;
    bool isLeftSide = false;
    Entity hitEntity; ///< The swing's own entity, which carries its on-hit effects.
    LayerMask hitLayerMask = 0;
    float bulletDamageMultiplier = 0;
    int hitCount = 0;
    float hitDamageBonus = 0;
    float hitDamageMinCap = 0;
    bool diagonalProcced = false;
    float diagonalAngle = 0;
    float diagonalDamageBonus = 0;
};

/// On the swing's own entity, for its view.
struct MeleeSwingComponent {
    float visualProgress = 0;
    Vec2 position;
    Vec2 direction;
    float meleeRange = 0;
    float baseMeleeRange = 0; ///< The range that the art is drawn for.
    float arcAngle = 0;
    bool isFullCircle = false;
};

} // namespace vg
