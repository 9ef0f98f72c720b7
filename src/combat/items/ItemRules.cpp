/*
 * Carries what items and gear say over to the components that combat reads, and picks the looks of
 * the bullets and the mouth. `ApplyBulletConfiguration` runs once per copy of an item and mostly
 * adds up, while `DeriveFromLoadout` runs once per loadout and passes gear and rune values on
 * through the small helpers above it. The two meet in the pierce, chain and splash components. The
 * look functions change nothing and depend only on the weapon and the items passed in.
 */
#include "combat/items/ItemRules.h"

#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stacks.h"
#include "config/tables/ItemRows.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <algorithm>
#include <utility>

namespace vg {

namespace {

// Not truly endless: a number large enough to act so, and still a plain count that can be compared
// and added to.
constexpr int EndlessPierce = 999;
constexpr float SplashDamageShare = 0.5f;

/// A gun that pierces everything looks so before any item changes its bullets.
constexpr std::string_view PiercingGunLook = "bullet_pierce";

/// The look of the item with the smallest priority, of those that give one; of equals, the one gained first.
std::string_view ChooseLook(std::span<const Item* const> items, PrioritizedFeature Item::* look,
                            std::string_view plain) {
    const PrioritizedFeature* best = nullptr;
    for (const Item* item : items)
        if (const PrioritizedFeature& feature = item->*look;
            !feature.name.empty() && (!best || feature.priority < best->priority))
            best = &feature;
    return best ? std::string_view(best->name) : plain;
}

template <class Buff> void GrantStackingBuff(World& world, Entity owner, int maxStacks, float duration) {
    // Gear without this buff gives 0 stacks. The function then adds nothing, and doesn't take away
    // a buff that is already there.
    if (maxStacks < 1) return;
    Buff& buff = world.Add<Buff>(owner);
    buff.maxStacks = maxStacks;
    buff.stackDuration = duration;
}

void DeriveFromWeapon(const WeaponComponent& weapon, PierceConfigComponent& pierce, ChainConfigComponent& chain) {
    // Goes into the mythic amount, apart from the item amount, so that items counting their copies
    // don't disturb it.
    if (weapon.brutalityPierceAll > 0) {
        pierce.mythicMaxAmount = EndlessPierce;
        pierce.mythicDamageMultiplier = weapon.brutalityPierceDamageMultiplier;
    }
    if (weapon.infiniteChain > 0) {
        chain.mythicMaxAmount = SaturatingCast(weapon.arcChainMaxAmount);
        chain.mythicSplitShotLimit = SaturatingCast(weapon.arcSplitShotChainLimit);
    }
    // Only the bat sets these caps. For other weapons they stay as they were.
    if (weapon.weaponType == WeaponType::BaseballBat) {
        chain.chainLimitHardCap = weapon.meleeMaxChainLimit;
        chain.splitShotChainHardCap = weapon.meleeSplitShotChainLimit;
    }
}

void ReduceDecay(const auto& gear, PierceConfigComponent& pierce, ChainConfigComponent& chain) {
    // Adds to what is there, so amulet and belt stack: 0.7 and 0.5 give 1, where decay is fully
    // cancelled, and not 1.2.
    pierce.damageDecayReduction = Clamp01(pierce.damageDecayReduction + gear.pierceDamageDecayReduction);
    chain.damageDecayReduction = Clamp01(chain.damageDecayReduction + gear.chainDamageDecayReduction);
}

void DeriveFromBelt(World& world, Entity owner, const BeltComponent& belt) {
    // Covers a splash item gained before the belt was read. One gained later takes the bonus from
    // the belt itself, in `ApplyBulletConfiguration`, so either order ends with the same value.
    if (auto* splash = world.Find<SplashConfigComponent>(owner)) splash->beltBonusMultiplier = belt.splashDamageBonus;
    if (belt.bulwarkLethalDamageProtection <= 0) return;
    auto& bulwark = world.Add<BulwarkComponent>(owner);
    bulwark.cooldown = belt.bulwarkCooldown;
    bulwark.invulnerabilityDuration = belt.bulwarkInvulnerabilityDuration;
}

void DeriveSavagery(World& world, Entity owner, const GlovesComponent& gloves, const PrimalRuneComponent& primal) {
    // The two chances add up, to 1 at most, but only the larger damage multiplier counts: 0.2 with
    // x2 and 0.1 with x3 give a chance of 0.3 with x3.
    const float chance = std::min(1.f, gloves.savageChance + primal.massiveBlowChance);
    if (chance > 0)
        world.Set(owner, SavageryComponent{
                             chance, std::max(gloves.savageCritDamageMultiplier, primal.massiveBlowDamageMultiplier)});
}

} // namespace

void ApplyBulletConfiguration(World& world, Entity owner, BulletItem item, const GameplayConfig& config) {
    auto& pierce = world.Add<PierceConfigComponent>(owner);
    switch (item) {
    case BulletItem::None: break;
    // Each copy adds 2 more, as Chain and SplitShot also add per copy. Laser and Splash write
    // fixed values instead, so a second copy of those changes nothing.
    case BulletItem::Pierce: pierce.itemMaxAmount += 2; break;
    case BulletItem::Chain: world.Add<ChainConfigComponent>(owner).itemMaxAmount += config.maxChainAmount; break;
    case BulletItem::Laser:
        world.Set(owner, LaserConfigComponent{config.lazerSpeed});
        // Raises the amount but never lowers it, so a larger one set elsewhere stays.
        pierce.mythicMaxAmount = std::max(pierce.mythicMaxAmount, EndlessPierce);
        break;
    case BulletItem::Icicle:
        world.AddAll<IcicleConfigComponent, SlowDownBulletConfigComponent>(owner);
        pierce.itemMaxAmount += 1;
        break;
    case BulletItem::Splash: {
        const auto* belt = world.Find<BeltComponent>(owner);
        // An owner without a belt component, unlike a full hero, gets no bonus.
        world.Set(owner, SplashConfigComponent{SplashDamageShare, belt ? belt->splashDamageBonus : 0});
        break;
    }
    case BulletItem::SplitShot: world.Add<SplitShotConfigComponent>(owner).maxSequence += 1; break;
    }
}

void CountSkillTypes(SkillTypeComponent& skills, std::span<const std::string> itemTypes) {
    const auto count = [itemTypes](std::string_view type) {
        return static_cast<int>(std::ranges::count(itemTypes, type));
    };
    // Added to the counts so far, so call this once for each item gained. Words other than these
    // four are ignored.
    skills.weapon += count("Weapon");
    skills.elemental += count("Elemental");
    skills.crit += count("Crit");
    skills.area += count("Area");
}

void DeriveFromLoadout(World& world, Entity owner) {
    const auto& armour = world.Get<BodyArmourComponent>(owner);
    const auto& belt = world.Get<BeltComponent>(owner);
    const auto& gloves = world.Get<GlovesComponent>(owner);
    const auto& boots = world.Get<BootsComponent>(owner);
    const auto& iron = world.Get<IronRuneComponent>(owner);

    // A second call on the same components would add the decay reductions again and refill the
    // revivals already spent.
    auto& pierce = world.Add<PierceConfigComponent>(owner);
    auto& chain = world.Add<ChainConfigComponent>(owner);
    // The weapon assigns its values, while amulet and belt add theirs to the decay reduction.
    DeriveFromWeapon(world.Get<WeaponComponent>(owner), pierce, chain);
    ReduceDecay(world.Get<AmuletComponent>(owner), pierce, chain);
    ReduceDecay(belt, pierce, chain);
    DeriveFromBelt(world, owner, belt);
    DeriveSavagery(world, owner, gloves, world.Get<PrimalRuneComponent>(owner));

    GrantStackingBuff<RageComponent>(world, owner, armour.rageMaxStacks, armour.rageStackDuration);
    GrantStackingBuff<EnduranceComponent>(world, owner, belt.enduranceMaxStacks, belt.enduranceStackDuration);
    GrantStackingBuff<FeralComponent>(world, owner, gloves.feralMaxStacks, gloves.feralStackDuration);
    GrantStackingBuff<RushComponent>(world, owner, boots.rushMaxStacks, boots.rushStackDuration);

    auto& revival = world.Add<RevivalComponent>(owner);
    revival.remainingSanctuaryArmorReviveCount = armour.sanctuaryReviveCount;
    revival.remainingAnkhReviveChanceCount = iron.ankhReviveCount;
    revival.ankhFullHpRevive = iron.fullHpRevive;
    world.Add<XPPlayerComponent>(owner).ironRuneMultiplier = iron.xpMultiplier;
}

// The bat throws teeth until a laser turns its shots into beams; the arc rifle's bolts keep their look whatever it
// holds.
std::string_view ChooseProjectileLook(const WeaponComponent& weapon, std::span<const Item* const> items) {
    // Both weapon checks come before the items' looks, so those looks apply to a bat only once it
    // holds a laser, and to an arc rifle not at all.
    if (weapon.weaponType == WeaponType::BaseballBat &&
        std::ranges::none_of(items, [](const Item* item) { return item->bullets == BulletItem::Laser; }))
        return "bullet_tooth";
    if (weapon.weaponType == WeaponType::ArcRifle) return "bullet_arc";
    return ChooseLook(items, &Item::bulletLook,
                      weapon.brutalityPierceAll > 0 ? PiercingGunLook : std::string_view(weapon.baseProjectileId));
}

std::string_view ChooseMouthLook(std::span<const Item* const> items) {
    return ChooseLook(items, &Item::mouthLook, "mouth_default");
}

} // namespace vg
