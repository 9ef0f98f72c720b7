#pragma once

#include "base/math/Vec2.h"
#include "combat/components/Elements.h"
#include "combat/components/RevivalSource.h"
#include "core/enums/StatType.h"
#include "engine/ecs/Entity.h"

#include <span>
#include <string>
#include <vector>

namespace vg {

/// Who a fighter is: team 0 is the player's side on the left, team 1 the opponent's on the right.
struct Pvp_TeamComponent {
    int teamId = 0;
    int heroIndex = 0; ///< Lineup slot, 0 to 2.
    bool isLeader = false;
};

/// What a fighter's stats are folded from at every step.
struct Pvp_FighterStatsComponent {
    std::vector<ItemEffect> effects;
    /// Read from its items as the fighter is made: what each does to the stats, a list a copy, and its kits.
    std::vector<std::span<const ItemEffect>> itemEffects;
    ElementalItems elements;
    bool vampire = false;
};

/// A fighter's steering. Only the movement rules write it.
struct Pvp_MoveTargetComponent {
    Vec2 targetPosition;
    bool hasTarget = false;
    float wanderWaitTimer = 0;
    bool isChasing = false;
    int moveStartTick = 0; ///< Before this step, a fighter with an opponent in reach stands still.
    bool moveStartSeeded = false;
};

struct Pvp_ReviveStateComponent {
    float downtimeRemaining = 0;
    RevivalSource lastSource = RevivalSource::None;
    bool ankhRollSucceeded = false; ///< Drawn at spawn, used at the first death.
};

/// A fighter between its revival and the end of its downtime: nobody aims at it, and nothing hurts it.
struct Pvp_RevivingTagComponent {};

/// One gun of a fighter, on an entity of its own.
struct Pvp_WeaponInstanceComponent {
    Entity owner;
    int weaponIndex = 0;
    int weaponCount = 1;
    Vec2 pivotOffset; ///< The hand, from the fighter.
    Vec2 fireOffset;  ///< The muzzle, from the fighter.
    Entity closestTarget;
    Vec2 aimDirection; ///< The target less the pivot, not a unit vector; zero without a target.
    float fireTimer = 0;
    int burstShotCounter = 0;
    bool doubleTapActive = false;
    float doubleTapTimer = 0;
    float diagonalAngle = 0;
    float diagonalDamageBonus = 0;
};

/// On everything that a fighter brings into the arena besides itself: its bullets, zones, orbitals and companions.
struct Pvp_BulletOwnerComponent {
    Entity owner;
    int teamId = 0;
};

/// Who hit a fighter last, to name its killer.
struct Pvp_LastAttackerComponent {
    Entity attacker;
    int teamId = -1;
};

/// The sanctuary belt's window: while it is open the fighter takes no damage.
struct Pvp_BeltInvulnComponent {
    float windowRemaining = 0;
};

/// Counts the direct hits that a fighter took, for its flash.
struct Pvp_HitFlashComponent {
    int hitCount = 0;
};

} // namespace vg
