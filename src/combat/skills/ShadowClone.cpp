/*
 * Creates a trailing copy of an entity and keeps it in step with its owner. Both ways of summoning
 * end in Spawn, which fills ShadowComponent before Summon tells the view, so the view finds its
 * data when it starts. From then on Mimic reads the owner's components and writes place, aim,
 * weapon and swing to the clone's, which ShadowView draws from.
 */
#include "combat/skills/ShadowClone.h"

#include "combat/common/IEntitySpawner.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Melee.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"

namespace vg {
namespace {

constexpr std::string_view FallbackViewId = "shadow";
constexpr float LeastFacing = 0.0001f;
constexpr float LeastStepSqr = 0.0001f;

/// By the last step, or by the gun when that went straight up or down.
float FacingOf(const World& world, Entity owner) {
    // The last step counts only if its x reaches LeastFacing to either side. A step of (0, 1)
    // falls through to the gun's x, which may itself be 0.
    const auto* last = world.Find<PlayerLastDirectionComponent>(owner);
    if (last && std::abs(last->direction.x) >= LeastFacing) return last->direction.x;
    return world.Get<GunDirectionComponent>(owner).direction.x;
}

} // namespace

namespace ShadowClone {

float Lifetime(const ShadowAbility& ability) { return ability.shadowDuration * ability.shadowDurationMult; }

void UpdateMode(ShadowModeComponent& mode, const ShadowAbility& ability, bool isOut) {
    mode.isActive = isOut;
    mode.bulletMultiplier = ability.shadowBulletMultiplier;
    mode.otherMultiplier = ability.shadowOtherMultiplier;
    mode.explosionBlackChance = ability.shadowExplosionBlackChance;
}

Entity Summon(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability) {
    return Summon(world, views, owner, ability, FacingOf(world, owner));
}

Entity Summon(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability, float facing) {
    const Entity clone = Spawn(world, views, owner, ability, facing);
    if (clone) NotifyViewInitialized(world, clone);
    return clone;
}

Entity Spawn(World& world, IEntitySpawner& views, Entity owner, const ShadowAbility& ability, float facing) {
    const Vec2 ahead{Sign(facing), 0};
    // The two offsets matter only as a length: 3 and 4 put the clone 5 straight behind the owner,
    // with no shift up or down.
    const float distance = Length({ability.shadowOffsetX, ability.shadowOffsetY});
    const Vec2 position = world.Get<MovementComponent>(owner).worldPosition - ahead * distance;

    const Entity clone =
        views.SpawnEntity(ability.shadowViewId.empty() ? FallbackViewId : ability.shadowViewId, position);
    // Without an entity there is nothing to fill, and Summon skips its notification on the null
    // entity.
    if (!clone) return {};
    world.Set(clone, ShadowComponent{.timer = Lifetime(ability),
                                     .position = position,
                                     .offset = -ahead * distance,
                                     .followDistance = distance,
                                     .followSpeed = ability.shadowFollowSpeed,
                                     .lastMoveDir = ahead,
                                     .facing = {facing, 0}});
    return clone;
}

void Trail(ShadowComponent& shadow, const MovementComponent& owner, float deltaTime) {
    // A standing owner has a direction near zero. Keeping the last real one leaves the clone at
    // the owner's back, and no zero vector is normalised.
    if (SqrLength(owner.direction) > LeastStepSqr) shadow.lastMoveDir = Normalized(owner.direction);
    // The offset slides, not the world position, so the clone keeps up with an owner of any speed
    // and followSpeed sets only how fast it changes sides. At followDistance 2, a turn from right
    // to left moves the offset from (-2, 0) to (2, 0), which takes a second at followSpeed 4.
    shadow.offset =
        MoveTowards(shadow.offset, -shadow.lastMoveDir * shadow.followDistance, shadow.followSpeed * deltaTime);
    shadow.position = owner.worldPosition + shadow.offset;
    // Taken as it is, unlike lastMoveDir, so it drops to zero when the owner stands still.
    shadow.facing = owner.direction;
}

void Mimic(World& world, Entity clone, Entity owner, float deltaTime) {
    auto& shadow = world.Get<ShadowComponent>(clone);
    Trail(shadow, world.Get<MovementComponent>(owner), deltaTime);

    world.Add<GunDirectionComponent>(clone).direction = world.Get<GunDirectionComponent>(owner).direction;
    world.Add<WeaponComponent>(clone) = world.Get<WeaponComponent>(owner);

    // Without dual guns both directions go back to zero, so none linger from a pair put away.
    const auto* dual = world.Find<DualWieldComponent>(owner);
    shadow.gun0Direction = dual ? dual->weapons[0].direction : Vec2{};
    shadow.gun1Direction = dual ? dual->weapons[1].direction : Vec2{};

    const auto* swing = world.Find<MeleeAttackComponent>(owner);
    shadow.isSwinging = swing != nullptr;
    shadow.isSwingingLeft = swing && swing->isLeftSide;
    shadow.swingDuration = swing ? swing->swingDuration : 0;
}

} // namespace ShadowClone

} // namespace vg
