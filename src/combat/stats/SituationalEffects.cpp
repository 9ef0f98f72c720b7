/*
 * Turns the state of the battle into lists of stat effects that CalculateInGameEffects later
 * folds. A Bonuses object empties one component's list, and the code after it refills that list
 * from the owner's gear or runes, with health and counts gathered in a Situation. A new list shows
 * in the stats only after the next RecomputeStats. The order of the calls here is the order of
 * folding, so moving them can change how floats round.
 */
#include "combat/stats/SituationalEffects.h"

#include "combat/components/Damage.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "engine/ecs/World.h"

#include <limits>

namespace vg {

namespace {

using enum StatType;

// As an addition, 1 means 100 percent. At 0.15 a skill, seven skills would give 1.05 and are held
// at 1.
constexpr float MaxRuneStackBonus = 1;
constexpr float NoCap = std::numeric_limits<float>::infinity();

/// Refills a list of effects. A bonus that is not above zero isn't owned, and is left out.
class Bonuses final {
public:
    // Clearing here makes a refill replace the old list. Even if nothing is put in afterwards,
    // bonuses from gear no longer worn are gone.
    explicit Bonuses(std::vector<ItemEffect>& effects) : _effects(effects) { _effects.clear(); }

    // Takes zero and negative values too; a caller that wants them left out checks first.
    void Put(StatType stat, float value, EffectType type = EffectType::Add) { _effects.push_back({stat, type, value}); }
    void Flat(StatType stat, float bonus) {
        if (bonus > 0) Put(stat, bonus);
    }
    // A bonus of 0.05 at a count of 4 puts 0.2, or 0.15 under a cap of 0.15.
    void PerCount(StatType stat, float bonus, int count, float cap = NoCap) {
        if (bonus > 0 && count >= 1) Put(stat, std::min(bonus * static_cast<float>(count), cap));
    }
    /// What each active stack of a buff brings, whatever its sign, while the buff may stack at all.
    void PerStack(StatType stat, float bonus, int stacks, int maxStacks) {
        // maxStacks only switches the bonus on and doesn't limit it here: three stacks at 0.1 put
        // 0.3.
        if (stacks >= 1 && maxStacks >= 1) Put(stat, bonus * static_cast<float>(stacks));
    }
    // A threshold below 1 means there is no such bonus; without that check, 0 stacks would already
    // reach a threshold of 0.
    void AtFullStacks(int stacks, int threshold, float damageBonus) {
        if (threshold >= 1 && stacks >= threshold) Flat(Damage, damageBonus);
    }

private:
    std::vector<ItemEffect>& _effects;
};

struct Situation {
    const World& world;
    Entity owner;
    // A fraction of full health, with 1 as full, which is what the amulet's sums rely on.
    float health = 1;
    int chains = 0;
    int extraPierces = 0;
    /// Revivals so far, where the gear's and the runes' lists hold what they bring; 0 otherwise.
    int revivals = 0;

    // An owner without the buff's component has 0 stacks.
    template <class Buff> int Stacks() const {
        const auto* buff = world.Find<Buff>(owner);
        return buff ? buff->activeStacks : 0;
    }
};

void AddAmulet(Bonuses& bonuses, const AmuletComponent& amulet, const Situation& now) {
    // Grows as health falls: at health 0.25 and a bonus of 0.4 it is 0.75 × 0.4 = 0.3, and at full
    // health it is 0.
    const float bloodlust = (1 - now.health) * amulet.lowHpDamageBonus;
    if (amulet.hpBasedDamageBonus > 0) bonuses.Put(Damage, now.health * amulet.hpBasedDamageBonus);
    if (amulet.lowHpDamageBonus > 0) bonuses.Put(Damage, bloodlust);
    if (amulet.bloodlustAppliesCritStats) {
        bonuses.Put(CriticalHitChance, bloodlust);
        bonuses.Put(CriticalHitDamage, bloodlust);
    }
}

void AddBodyArmour(Bonuses& bonuses, const BodyArmourComponent& armour, const Situation& now) {
    const int rage = now.Stacks<RageComponent>();
    bonuses.PerStack(FireRate, armour.ragePerStackFireRateBonus, rage, armour.rageMaxStacks);
    bonuses.AtFullStacks(rage, armour.rageFullBonusThreshold, armour.rageFullDamageBonus);
    // Under OwnList this count is 0 and PopulatePostRevivalEffects brings the armour's boosts
    // instead.
    if (now.revivals < 1) return;
    bonuses.Flat(Damage, armour.postRevivalDamageBoost);
    bonuses.Flat(MovementSpeed, armour.postRevivalMovementSpeedBoost);
}

// Hides the revivals under OwnList, so that they don't count both here and in the list of their
// own. For the same reason a caller must keep to one choice for gear and runes, and fill the
// separate list only with OwnList.
int RevivalsIn(const World& world, Entity owner, RevivalBonuses revivals) {
    const auto* revival = world.Find<RevivalComponent>(owner);
    return revival && revivals == RevivalBonuses::WithGearAndRunes ? revival->revivalCount : 0;
}

void AddGloves(Bonuses& bonuses, const GlovesComponent& gloves, const Situation& now) {
    if (now.health >= gloves.highHpThreshold) bonuses.Flat(Damage, gloves.highHpDamageBonus);
    bonuses.PerStack(CriticalHitChance, gloves.feralPerStackCritChanceBonus, now.Stacks<FeralComponent>(),
                     gloves.feralMaxStacks);
}

void AddBelt(Bonuses& bonuses, const BeltComponent& belt, const Situation& now) {
    bonuses.PerCount(Range, belt.chainRangeBonus, now.chains);
    bonuses.PerCount(Range, belt.pierceRangeBonus, now.extraPierces);
    bonuses.AtFullStacks(now.Stacks<EnduranceComponent>(), belt.enduranceFullBonusThreshold,
                         belt.enduranceFullDamageBonus);
}

void AddBoots(Bonuses& bonuses, const BootsComponent& boots, const Situation& now) {
    const int rush = now.Stacks<RushComponent>();
    // As a Base effect it is raised by the additions too: speed 5 with a base bonus of 1 and
    // additions of 0.2 gives 6 × 1.2 = 7.2.
    if (boots.baseMovementSpeedBonus > 0) bonuses.Put(MovementSpeed, boots.baseMovementSpeedBonus, EffectType::Base);
    bonuses.PerStack(MovementSpeed, boots.rushPerStackMovementSpeedBonus, rush, boots.rushMaxStacks);
    bonuses.AtFullStacks(rush, boots.rushFullBonusThreshold, boots.rushFullDamageBonus);
    bonuses.PerCount(MovementSpeed, boots.chainMovementSpeedBonus, now.chains, boots.chainMovementSpeedMax);
    bonuses.PerCount(MovementSpeed, boots.pierceMovementSpeedBonus, now.extraPierces, boots.pierceMovementSpeedMax);
}

/// Rises from nothing, while the stat is as it began, to `most` when it is `step` times that.
void AddSpeedForGrowth(Bonuses& bonuses, float preBattle, float effective, float most, float step) {
    const float excess = effective - preBattle;
    // With preBattle 100, step 2 and most 0.3, an effective value of 150 gives 0.3 × 50 / 100 =
    // 0.15, and 200 or more gives 0.3. A step of 1 would make the divisor zero, hence the check.
    // If preBattle is 0, a gain divides to infinity and is held at the full bonus.
    if (most > 0 && step > 1 && excess > 0)
        bonuses.Put(MovementSpeed, most * std::min(excess / (preBattle * (step - 1)), 1.f));
}

} // namespace

void PopulateDynamicEquipmentEffects(World& world, Entity owner, const StatSources& sources, RevivalBonuses revivals) {
    Bonuses bonuses(world.Add<DynamicEquipmentEffectsComponent>(owner).effects);
    // The first pierce isn't extra: an amount of 3 counts as 2, and an amount of 0 stays at 0
    // instead of becoming -1.
    const Situation now{.world = world,
                        .owner = owner,
                        .health = world.Get<HealthStatComponent>(owner).current,
                        .chains = world.Add<ChainConfigComponent>(owner).GetItemOnlyAmount(),
                        .extraPierces = std::max(world.Add<PierceConfigComponent>(owner).GetItemOnlyAmount() - 1, 0),
                        .revivals = RevivalsIn(world, owner, revivals)};

    if (const auto* amulet = world.Find<AmuletComponent>(owner)) AddAmulet(bonuses, *amulet, now);
    if (const auto* armour = world.Find<BodyArmourComponent>(owner)) AddBodyArmour(bonuses, *armour, now);
    if (const auto* gloves = world.Find<GlovesComponent>(owner)) AddGloves(bonuses, *gloves, now);
    if (const auto* belt = world.Find<BeltComponent>(owner)) AddBelt(bonuses, *belt, now);
    if (const auto* boots = world.Find<BootsComponent>(owner)) {
        AddBoots(bonuses, *boots, now);
        // Compares the stat before the battle with what the last RecomputeStats stored. The bonus
        // goes to MovementSpeed only, so it can't feed the growth in area or health that it is
        // measured by.
        const auto growth = [&](StatType stat, float most, float step) {
            AddSpeedForGrowth(bonuses, PreBattleStat(world, owner, stat, sources), EffectiveStat(world, owner, stat),
                              most, step);
        };
        growth(AOE, boots->aoeMovementSpeedMax, boots->aoeMovementSpeedStep);
        growth(MaxHealth, boots->hpMovementSpeedMax, boots->hpMovementSpeedStep);
    }

    const auto* iron = world.Find<IronRuneComponent>(owner);
    const auto* bargains = world.Find<PlayerBargainComponent>(owner);
    if (iron && bargains) bonuses.PerCount(Damage, iron->bargainDamagePerStack, bargains->acceptedBargainCount);
}

void PopulateDynamicRuneEffects(World& world, Entity owner, int orbitalCount, float now, RevivalBonuses revivals) {
    Bonuses bonuses(world.Add<DynamicRuneEffectsComponent>(owner).effects);
    // Stands before the return below, so the iron rune's bonus counts for an owner without a
    // primal rune.
    if (const auto* iron = world.Find<IronRuneComponent>(owner))
        bonuses.PerCount(Damage, iron->damageIncreasePerDeath, RevivalsIn(world, owner, revivals));
    const auto* primal = world.Find<PrimalRuneComponent>(owner);
    const auto* skills = world.Find<SkillTypeComponent>(owner);
    if (!primal || !skills) return;

    bonuses.PerCount(WeaponDamage, primal->weaponDamagePerSkill, skills->weapon, MaxRuneStackBonus);
    bonuses.PerCount(CriticalHitDamage, primal->critDamagePerSkill, skills->crit, MaxRuneStackBonus);
    bonuses.PerCount(AoeDamage, primal->aoeDamagePerSkill, skills->area, MaxRuneStackBonus);
    // Each of the four elements gets the whole bonus, not a share of it.
    for (const StatType element : {Burning, Poison, Shocking, Freeze})
        bonuses.PerCount(element, primal->elementalDamagePerSkill, skills->elemental, MaxRuneStackBonus);
    bonuses.PerCount(OrbitalDamage, primal->orbitalDamagePerEntity, orbitalCount, MaxRuneStackBonus);

    const auto* meat = world.Find<MeatFrenzyComponent>(owner);
    if (!meat) return;
    // The frenzy is over once now reaches expiry, but its multiplier stays in the list until the
    // next call refills it.
    if (primal->meatFrenzyDamageMultiplier > 1 && now < meat->expiry)
        bonuses.Put(Damage, primal->meatFrenzyDamageMultiplier, EffectType::Multiply);
    // Has no cap, unlike the skill bonuses above, and lasts beyond the frenzy.
    bonuses.PerCount(MaxHealth, primal->meatMaxHpIncreasePercent, meat->pickUpMaxHpIncreaseCount);
}

void PopulatePostRevivalEffects(World& world, Entity owner) {
    const auto* revival = world.Find<RevivalComponent>(owner);
    // Returns before the component is added, so an owner who never revived has no list to fold.
    if (!revival || revival->revivalCount < 1) return;

    Bonuses bonuses(world.Add<PostRevivalEffectsComponent>(owner).effects);
    if (const auto* armour = world.Find<BodyArmourComponent>(owner)) {
        bonuses.Flat(Damage, armour->postRevivalDamageBoost);
        bonuses.Flat(MovementSpeed, armour->postRevivalMovementSpeedBoost);
    }
    if (const auto* iron = world.Find<IronRuneComponent>(owner))
        bonuses.PerCount(Damage, iron->damageIncreasePerDeath, revival->revivalCount);
}

} // namespace vg
