/*
 * Steps write components onto `_bullet`, many of them worked out from what `_owner` carries.
 * Damage, velocity, range and look are laid down first, since `Options`, `ApplyBulletScale` and
 * the belt and arc steps read them back. `Options` turns the owner's pierce and chain settings
 * into limits and damage shares, and `ContinueChain` or `Fragment` then corrects those for a
 * bullet that came of another. BulletHits reads the results when the bullet strikes.
 */
#include "combat/shots/BulletBuilder.h"

#include "combat/components/Gear.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/shots/BulletHits.h"
#include "combat/shots/BulletIds.h"
#include "combat/shots/ProjectileScaleUtil.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float HarmlessOwnerScaleRatio = 0.01f;
constexpr float MaxBeltRangeFactor = 2;

/// What is left of the damage after each further enemy, once `decayReduction` has won back its share of the loss.
float KeptDamage(float multiplier, float decayReduction) {
    // With a multiplier of 0.6 and a reduction of 0.5, the loss of 0.4 is halved, and 0.8 is kept.
    return decayReduction > 0 ? 1 - (1 - multiplier) * (1 - decayReduction) : multiplier;
}

/// The smaller of two limits, where less than 1 means no limit.
int TighterLimit(int limit, int cap) {
    // A limit of 0 with a cap of 5 gives 5, 8 with 5 gives 5, and 3 with a cap of 0 stays 3.
    if (cap < 1) return limit;
    return limit < 1 ? cap : std::min(limit, cap);
}

// The whole amount counts once it reaches `leastAmount`: at 0.1 each, 3 give 1.3, and 12 are held
// at 2. The cap is per factor, so chain and pierce together can reach 4.
float BeltRangeFactor(float bonusEach, int amount, int leastAmount) {
    if (bonusEach <= 0 || amount < leastAmount) return 1;
    return std::min(1 + bonusEach * static_cast<float>(amount), MaxBeltRangeFactor);
}

} // namespace

BulletBuilder& BulletBuilder::Look(InternedName configId) {
    _world.Add<BulletConfigComponent>(_bullet).configId = configId;
    return *this;
}

BulletBuilder& BulletBuilder::SetupBulletTransform(Vec2 position, Vec2 movement) {
    _world.Set(_bullet, BulletPositionComponent{position, position});
    _world.Set(_bullet, BulletVelocityComponent{movement});
    return *this;
}

BulletBuilder& BulletBuilder::SetupBulletRange(float maxDistance) {
    _world.Add<BulletRangeComponent>(_bullet).maxDistance = maxDistance;
    return *this;
}

BulletBuilder& BulletBuilder::Damage(const DamageContext& damage, float weaponDamageModifier) {
    _world.Set(_bullet, BulletComponent{damage, weaponDamageModifier});
    return *this;
}

BulletBuilder& BulletBuilder::Knockback(float multiplier) {
    if (multiplier > 0) _world.Set(_bullet, BulletKnockbackComponent{multiplier});
    return *this;
}

BulletBuilder& BulletBuilder::Exclude(std::span<const Entity> entities) {
    EntityList& excluded = _world.Add<BulletCollisionComponent>(_bullet).excludedEntityIds;
    for (const Entity entity : entities) excluded.push_back(entity);
    return *this;
}

BulletBuilder& BulletBuilder::InheritDistance(float effectiveDistance) {
    // Only the distance behind the bonus is carried over. `distanceTraveled` is left alone, so the
    // parent's flight uses up none of this bullet's range.
    _world.Get<BulletRangeComponent>(_bullet).effectiveDistance = effectiveDistance;
    return *this;
}

BulletBuilder& BulletBuilder::Shadowed(bool isShadowed) {
    if (isShadowed) _world.Add<ShadowTintComponent>(_bullet);
    return *this;
}

BulletBuilder& BulletBuilder::ApplyBulletScale() {
    const auto& ownerDamage = _world.Get<DamageStatComponent>(_owner);
    if (ownerDamage.baseValue == 0) return *this;

    const auto& bullet = _world.Get<BulletComponent>(_bullet);
    // An owner with less than 1 effective damage would leave a divisor of 1 and a huge bullet. The
    // small ratio gives 50 damage a raw scale of 0.5 instead of 50.
    const float ratio = ownerDamage.effective < 1 ? HarmlessOwnerScaleRatio : ownerDamage.itemScaleRatio;
    const float raw = ProjectileScaleUtil::ComputeRawScale(bullet.damageContext.originalDamage, ownerDamage.effective,
                                                           bullet.weaponDamageModifier, ratio);
    _world.Set(_bullet, BulletScaleComponent{.scaleMultiplier = raw, .itemScaleRatio = ratio});
    return *this;
}

BulletBuilder& BulletBuilder::SizeInfluence(float influence) {
    _world.Set(_bullet, BulletScaleComponent{.damageScaleInfluence = influence});
    return *this;
}

BulletBuilder& BulletBuilder::SingleHit() {
    _world.Remove<MultipleHitComponent>(_bullet);
    _world.Add<SingleHitComponent>(_bullet);
    return *this;
}

BulletBuilder& BulletBuilder::Options(BulletOptions options) {
    AddPierce();
    AddChain(options.extraChains);
    // A secondary bullet's speed was measured on its parent, laser factor included, so multiplying
    // again would make each link faster than the last.
    if (const auto* laser = _world.Find<LaserConfigComponent>(_owner); laser && !options.isSecondary)
        _world.Get<BulletVelocityComponent>(_bullet).direction *= laser->laserSpeed;
    if (_world.Has<SplashConfigComponent>(_owner)) _world.Set(_bullet, SplashOnHitComponent{.damageMultiplier = 1});
    if (const auto* split = _world.Find<SplitShotConfigComponent>(_owner); split && !options.skipSplitShot)
        _world.Set(_bullet, SplitShotOnHitComponent{.maxSequence = split->maxSequence});
    if (_world.Has<SlowDownBulletConfigComponent>(_owner)) _world.Add<SlowDownEffectComponent>(_bullet);
    return *this;
}

void BulletBuilder::AddPierce() {
    const auto& config = _world.Get<PierceConfigComponent>(_owner);
    const int amount = config.GetEffectiveAmount();
    if (amount <= 1) {
        SingleHit();
        return;
    }
    // The mythic share replaces the default one, and the decay reduction then softens whichever
    // was chosen.
    const float multiplier =
        config.mythicDamageMultiplier > 0 ? config.mythicDamageMultiplier : config.defaultDamageMultiplier;
    _world.Add<PierceComponent>(_bullet);
    _world.Set(_bullet, MultipleHitComponent{
                            .initialDamageContext = _world.Get<BulletComponent>(_bullet).damageContext,
                            .maxAmount = amount,
                            .effectiveDamageMultiplier = KeptDamage(multiplier, config.damageDecayReduction),
                        });
}

void BulletBuilder::AddChain(int extraChains) {
    const auto& config = _world.Get<ChainConfigComponent>(_owner);
    // Two extra and three of the owner's make 5, which a hard cap of 4 cuts to 4. `extraChains` is
    // stored as well, so that `BulletHits::Chain` can hand it on and the next link can work out
    // its total in the same way.
    const int amount = extraChains + config.GetEffectiveAmount();
    if (amount <= 0) return;
    _world.Set(_bullet,
               ChainComponent{
                   .maxAmount = TighterLimit(amount, config.chainLimitHardCap),
                   .mythicSplitShotLimit = TighterLimit(config.mythicSplitShotLimit, config.splitShotChainHardCap),
                   .effectiveDamageMultiplier = KeptDamage(config.defaultDamageMultiplier, config.damageDecayReduction),
                   .extraChains = extraChains,
               });
}

BulletBuilder& BulletBuilder::ContinueChain(int chained, bool isLastLink) {
    auto& chain = _world.Add<ChainComponent>(_bullet);
    if (chain.maxAmount == 0) return *this;
    // For a `maxAmount` of 3 the last link is set to 4, so `CanStillChain` fails and the next
    // count in `BulletHits::Chain` is over the limit as well.
    chain.chained = isLastLink ? chain.maxAmount + 1 : chained;
    // Once its count stands beyond the end, the limit on splitting can no longer be read from it.
    if (isLastLink && chain.mythicSplitShotLimit > 0 && chained >= chain.mythicSplitShotLimit)
        _world.Remove<SplitShotOnHitComponent>(_bullet);
    return *this;
}

BulletBuilder& BulletBuilder::Fragment(int sequence) {
    // The next split counts on from `sequence`, so pieces of pieces run into `maxSequence` too.
    if (auto* split = _world.Find<SplitShotOnHitComponent>(_bullet)) split->currentSequence = sequence;
    _world.Set(_bullet, ChainComponent{});
    return SingleHit();
}

BulletBuilder& BulletBuilder::TryApplyChainMailSlowEffect() {
    const auto* armour = _world.Find<BodyArmourComponent>(_owner);
    // Reads the count of jumps, so `ContinueChain` and `Fragment` have to come first: a last link,
    // standing past its end, gets no slow here.
    if (armour && armour->chainedSlowEnabled && CanStillChain(_world.Add<ChainComponent>(_bullet)))
        _world.Add<SlowDownEffectComponent>(_bullet);
    return *this;
}

// Multiplies the range in place, so it needs `SetupBulletRange` before it, and a second call would
// apply the bonus twice.
BulletBuilder& BulletBuilder::TryApplyBeltRangeMultiplier() {
    const auto* belt = _world.Find<BeltComponent>(_owner);
    if (!belt) return *this;
    const int chains = _world.Get<ChainConfigComponent>(_owner).GetItemOnlyAmount();
    const int pierces = _world.Get<PierceConfigComponent>(_owner).GetItemOnlyAmount();
    // A pierce amount of 1 is a bullet that stops at its first enemy.
    _world.Get<BulletRangeComponent>(_bullet).maxDistance *=
        BeltRangeFactor(belt->chainRangeBonus, chains, 1) * BeltRangeFactor(belt->pierceRangeBonus, pierces, 2);
    return *this;
}

BulletBuilder& BulletBuilder::ApplyExtraHitIfNeeded() {
    if (_world.Get<BulletConfigComponent>(_bullet).configId == BulletIds::Arc) _world.Add<ExtraHitComponent>(_bullet);
    return *this;
}

} // namespace vg
