#pragma once

#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "combat/components/DamageContext.h"
#include "engine/ecs/Entity.h"

#include <cstdint>
#include <string>

namespace vg {

// Health.

/// Health points of an enemy, a box or a shared pool. The hero's health is a stat.
struct HealthComponent {
    std::int64_t amount = 0;
};
struct InitialHealthComponent {
    std::int64_t maxHealth = 0;
};
/// What a touch of this entity costs the hero. An enemy's shots derive from it too.
struct CollisionDamageComponent {
    int damage = 0;
};

/// Hits on this entity are paid from another's health.
struct DamageRedirectComponent {
    Entity target;
    bool shouldKillSourceOnDeath = false;
};

/// Marks an enemy for the update in which it was hit.
struct HitByBulletComponent {
    Vec2 direction;
    int frame = 0; ///< The world's update in which the hit came.
};

/// Shows an entity's reaction to a hit.
class IDamageView {
public:
    virtual void OnDamage(const DamageContext& damage) = 0;

protected:
    ~IDamageView() = default;
};
struct DamageViewComponent {
    IDamageView* damageViewRef = nullptr;
};

// The hero's protections.

/// While either timer runs, hits on the hero are ignored.
struct DamageCooldownComponent {
    float hitCooldownTimer = 0;
    float invulnerabilityTimer = 0;
};
/// Lets the hero survive one lethal hit for each cooldown.
struct BulwarkComponent {
    float cooldown = 0;
    float cooldownRemaining = 0;
    float invulnerabilityDuration = 0;
    float invulnerabilityRemaining = 0;
};
/// A second roll on a critical hit, for more damage still.
struct SavageryComponent {
    float chance = 0;
    float multiplier = 0;
};
struct RevivalComponent {
    int revivalCount = 0;
    int remainingAnkhReviveChanceCount = 0;
    int remainingSanctuaryArmorReviveCount = 0;
    bool ankhFullHpRevive = false;
};

// The road of a hit, in order.

/// Any source's hit, before the target's weaknesses are counted.
struct BulletHitRequest {
    DamageContext damageContext;
    Entity targetEntity;
    Entity fromEntity;
};
struct CollisionRequest {
    Entity fromEntity;
    int damage = 0;
    Entity targetEntity;
};
/// A hit on the hero, before dodge and armour.
struct PlayerDamageRequest {
    Entity targetEntity;
    DamageContext damageContext;
    Entity fromEntity;
};
/// Damage that is ready to be taken off health.
struct DamageRequest {
    Entity targetEntity;
    DamageContext damageContext;
};
struct RedirectDamageRequest {
    Entity sourceEntity; ///< Was hit.
    Entity targetEntity; ///< Pays.
    DamageContext damageContext;
};
/// A hit that landed or was dodged, for its feedback and after-effects.
struct DamageUpdateRequest {
    Entity targetEntity;
    DamageContext damageContext;
};
struct DamageNumberRequest {
    DamageContext context;
    Vec2 position;
    bool isPlayerDamage = false;
};
struct CharacterDeadRequest {};

// Events of the world, read in the next update.

struct EnemyDamagedEvent {
    Entity targetEntity;
    DamageContext damageContext;
};
struct EnemyKilledEvent {
    int waveNumber = 0; ///< 0 for an enemy of no wave.
    Vec2 deathPosition;
    DamageContext damageContext;
    InternedName enemyId;
};
struct PlayerDamagedEvent {
    Entity fromEntity;
};

// Heals and revival, always of the hero.

struct HealByPercentageRequest {
    float percentage = 0;
};
struct HealByAmountRequest {
    float amount = 0;
};
struct SetHealthToOneRequest {};
struct ApplyInvulnerabilityRequest {
    float duration = 0;
};
struct ResurrectRequest {
    float healthRecoveryPercent = 0;
};
struct PostRevivalRequest {};

} // namespace vg
