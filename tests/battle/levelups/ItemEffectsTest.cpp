/*
 * Plays one battle for each item and bargain named in a table, reads a number from the hero before
 * and after giving it, and expects that number to move the stated way. A row joins ids with the
 * probe that reads the number; it may also name an item to give first and a sign to wait for in
 * the fight. Each id tried is struck off a list taken from the sheets, so a new item or bargain
 * fails until it has a row. The other tests compare card texts with the sheets and the tuning,
 * check how losses are coloured, and restore an earlier log.
 */
#include "battle/context/AcquisitionLog.h"
#include "battle/levelups/acquired/ItemCardFace.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/stats/StatRules.h"
#include "config/tables/BargainRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/LevelConfigSo.h"
#include "engine/ecs/Filter.h"
#include "tests/battle/support/BattleFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

using enum StatType;
using Probe = std::function<float(World&, Entity)>;

// The probe keeps only the stat and is handed world and hero at the call, so one built with the
// table at start-up can serve any battle.
Probe StatOf(StatType stat) {
    return [stat](World& world, Entity hero) { return EffectiveStat(world, hero, stat); };
}
// Having a component is read as 1 and lacking it as 0, so gaining one counts as a rise like that
// of a stat.
template <class T> float Owns(World& world, Entity hero) { return world.Has<T>(hero) ? 1 : 0; }
// Through std::invoke the member may be a field, such as freezeDuration, or a getter without
// arguments, such as GetEffectiveAmount. The probe also runs before the tested item is given, so a
// component that another item brings needs that item in the row's given.
template <class T> Probe Read(auto member) {
    return [member](World& world, Entity hero) { return static_cast<float>(std::invoke(member, world.Get<T>(hero))); };
}
// Counts through the whole world and doesn't ask about the hero. An orbital with another effect
// adds 0, so a fire orbital can't pass for a frozen one.
Probe Orbitals(OrbitalEffectType effect) {
    return [effect](World& world, Entity) {
        float count = 0;
        for (auto [entity, orbital] : Filter<OrbitalComponent>(world)) count += orbital.orbitalEffect == effect ? 1 : 0;
        return count;
    };
}
/// What the battle shows once the hero has the thing, polled as it plays on.
using Sign = std::function<bool(World&, Entity)>;

// Looks at the events that the world returns at this moment and remembers nothing between calls,
// so a sign built on it has to be polled while the fight runs.
template <class Event> bool Saw(World& world, auto matches) {
    return std::ranges::any_of(world.Events<Event>(), matches);
}
// Takes a pointer to one of the flags in DamageContext, so the same function makes the signs for
// burning, frozen, shocked, poisoned, purge and area hits. One damaged enemy with the flag set is
// enough.
Sign Hurt(bool DamageContext::* kind) {
    return [kind](World& world, Entity) {
        return Saw<EnemyDamagedEvent>(world, [kind](const auto& hit) { return hit.damageContext.*kind; });
    };
}
const Sign Blast = Hurt(&DamageContext::isAoe);
/// For what needs a target that outlives its first hit.
Sign OnTough(Sign sign) {
    return [sign](World& world, Entity hero) {
        // Done on each poll and not just once, so enemies that appeared since the last poll are
        // toughened too. It comes before the sign is asked.
        for (auto [enemy, health] : Filter<HealthComponent>(world, With<EnemyTagComponent>)) health.amount = 1000;
        return sign(world, hero);
    };
}
bool ShotsSplit(World& world, Entity) {
    // A bullet that merely carries the component, with its sequence still at 0, doesn't count.
    for (auto [bullet, split] : Filter<SplitShotOnHitComponent>(world))
        if (split.currentSequence > 0) return true;
    return false;
}
bool EnemiesSplit(World& world, Entity) { return !Filter<>(world, With<ChildEnemyTagComponent>).IsEmpty(); }
bool OrbitalsHit(World& world, Entity) {
    for (auto [entity, collision] : Filter<OrbitalCollisionComponent>(world))
        if (!collision.hitEnemiesThisRotation.empty()) return true;
    return false;
}
bool RingsBreathe(World& world, Entity) {
    // Both conditions are needed: a ring can be enhanced and still stand at its base radius. A
    // poll that meets it just there answers false, and a later one finds it moved.
    for (auto [entity, orbital] : Filter<OrbitalComponent>(world))
        if (orbital.isEnhanced && orbital.radius != orbital.baseRadius) return true;
    return false;
}
/// The hero starts at half health, and the shots bring some of it back.
bool HitsHeal(World& world, Entity hero) {
    // Full health is 1. The first poll that finds it full sets 0.5 and answers false, since 0.5
    // isn't above 0.5; a later poll that reads, say, 0.52 answers true. A hero healed all the way
    // back to 1 between two polls is halved again, and the wait goes on.
    auto& health = world.Get<HealthStatComponent>(hero);
    if (health.current == 1) health.current = 0.5f;
    return health.current > 0.5f;
}

// These two and Blast must stay above Effects: objects at namespace scope in one file are
// initialised from top to bottom, and the table copies them while it is built.
const Probe Pierces = Read<PierceConfigComponent>(&MultiHitConfig::GetEffectiveAmount);
const Probe Chains = Read<ChainConfigComponent>(&MultiHitConfig::GetEffectiveAmount);

enum Change { Falls, Rises };

/// Items or bargains that each move one thing about the hero.
struct Effect {
    // Each id is tried in a battle of its own, so the effects of one row never add up.
    std::vector<std::string> ids;
    Change change;
    // Read twice for each id, both times in the same battle.
    Probe probe;
    /// An item without which there would be nothing to see.
    std::string given;
    /// For what only shows in the fight.
    Sign seen;
};

// An id may stand in one row only, because a second mention finds it already struck off. Fields
// left out at the end of a row stay empty, which means no item beforehand and no sign. Where the
// number depends on something else the hero has, that item must be named as given: the enhanced
// elements, for instance, are measured on a hero who already has the matching bullets.
const Effect Effects[] = {
    {{"item_hit_harder", "item_baseball_bat", "item_dual_drive", "item_sniper", "item_titan", "item_trinity",
      "bargain_fury", "bargain_savage", "bargain_obliteration"},
     Rises,
     StatOf(Damage)},
    {{"item_shoot_faster", "item_rapid_fire", "item_minigun", "bargain_flurry", "bargain_frenzy", "bargain_onslaught"},
     Rises,
     StatOf(FireRate)},
    {{"item_live_longer", "item_protein_bar", "item_steak", "item_body"}, Rises, StatOf(MaxHealth)},
    {{"item_scope", "item_binoculars", "bargain_scout", "bargain_eagle_eye", "bargain_horizon"}, Rises, StatOf(Range)},
    {{"item_increased_area", "bargain_wide", "bargain_vast", "bargain_boundless"}, Rises, StatOf(AOE)},
    {{"item_run_faster"}, Rises, StatOf(MovementSpeed)},
    {{"item_evasion"}, Rises, StatOf(Dodge)},
    {{"item_push"}, Rises, StatOf(KnockBack)},
    {{"item_crit_chance", "item_headshot"}, Rises, StatOf(CriticalHitChance)},
    {{"item_crit_damage"}, Rises, StatOf(CriticalHitDamage)},
    {{"item_enhanced_fire"}, Rises, StatOf(Burning), "item_burning_bullets"},
    {{"item_enhanced_frost"},
     Rises,
     Read<FreezingBulletsComponent>(&FreezingValues::freezeDuration),
     "item_freezing_bullets"},
    {{"item_enhanced_lightning"},
     Rises,
     Read<ShockingBulletsComponent>(&ShockingValues::stunDuration),
     "item_shocking_bullets"},
    {{"item_enhanced_poison"}, Rises, StatOf(Poison), "item_poison_bullets"},
    {{"item_enhanced_orbitals"}, Rises, Owns<EnhancedOrbitalsComponent>, "item_damage_orbital", RingsBreathe},

    {{"item_pierce", "item_icicle", "item_lazer"}, Rises, Pierces},
    {{"item_chain"}, Rises, Chains},
    {{"item_split_shot"}, Rises, Owns<SplitShotConfigComponent>, "", OnTough(ShotsSplit)},
    {{"item_splash_damage"}, Rises, Owns<SplashConfigComponent>, "", Blast},
    {{"item_burning_bullets"}, Rises, Owns<BurningBulletsComponent>, "", OnTough(Hurt(&DamageContext::isBurning))},
    {{"item_freezing_bullets"}, Rises, Owns<FreezingBulletsComponent>, "", OnTough(Hurt(&DamageContext::isFrozen))},
    {{"item_shocking_bullets"}, Rises, Owns<ShockingBulletsComponent>, "", OnTough(Hurt(&DamageContext::isShocked))},
    {{"item_poison_bullets"}, Rises, Owns<PoisonousBulletsComponent>, "", OnTough(Hurt(&DamageContext::isPoisoned))},
    {{"item_vampire"}, Rises, Owns<VampireComponent>, "", HitsHeal},
    {{"item_katana"}, Rises, Owns<KatanaComponent>, "", EnemiesSplit},
    {{"item_corpse_explosion"}, Rises, Owns<CorpseExplosionComponent>, "", Blast},
    {{"item_purge"}, Rises, Owns<PurgeComponent>, "", Hurt(&DamageContext::isPurge)},
    {{"item_lightning_strike"}, Rises, Owns<LightningBulletsComponent>, "", Blast},
    {{"item_meteor"}, Rises, Owns<MeteorBulletsComponent>, "", Blast},
    {{"item_damage_orbital"}, Rises, Orbitals(OrbitalEffectType::None), "", OrbitalsHit},
    {{"item_fire_orbital"}, Rises, Orbitals(OrbitalEffectType::Fire), "", OrbitalsHit},
    {{"item_frozen_orbital"}, Rises, Orbitals(OrbitalEffectType::Frost), "", OrbitalsHit},
    {{"item_lightning_orbital"}, Rises, Orbitals(OrbitalEffectType::Shock), "", OrbitalsHit},
    {{"item_poison_orbital"}, Rises, Orbitals(OrbitalEffectType::Poison), "", OrbitalsHit},
    {{"item_shield_orbital"}, Rises, Orbitals(OrbitalEffectType::Shield)},

    {{"bargain_second_chance"}, Rises, Read<RerollComponent>(&RerollComponent::GetTotalRerolls)},
    {{"bargain_librarian"}, Rises, Read<XPPlayerComponent>(&XPPlayerComponent::GetXpMultiplier)},
    {{"bargain_observatory"}, Rises, StatOf(AOE), "item_binoculars"},
    {{"bargain_full_stomach"}, Rises, StatOf(Damage), "item_body"},
    {{"bargain_momentum"}, Rises, StatOf(Damage), "item_rapid_fire"},
    {{"bargain_linger", "bargain_hesitation", "bargain_stillness"}, Falls, StatOf(FireRate)},
    {{"bargain_narrow", "bargain_puny", "bargain_tiny"}, Falls, StatOf(AOE)},
    {{"bargain_myopic", "bargain_shortsighted", "bargain_veiled"}, Falls, StatOf(Range)},
    {{"bargain_solitude", "bargain_isolation", "bargain_repulsion"}, Falls, StatOf(PickupRadius)},
    {{"bargain_blood_loss", "bargain_sacrifice"}, Falls, StatOf(MaxHealth)},
    {{"bargain_wounded"}, Falls, Read<HealthStatComponent>(&HealthStatComponent::current)},
    {{"bargain_shackled"}, Falls, StatOf(MovementSpeed)},
    {{"bargain_vulnerable"}, Falls, StatOf(Dodge)},
    {{"bargain_dulled"}, Falls, StatOf(CriticalHitChance)},
    {{"bargain_padded_strikes", "bargain_blunted_strikes"}, Falls, Pierces, "item_pierce"},
    {{"bargain_half_chain", "bargain_broken_chain"}, Falls, Chains, "item_chain"},
    {{"bargain_decay"},
     Falls,
     Read<OrbitalPlayerComponent>(&OrbitalPlayerComponent::bargainSpeedMultiplier),
     "item_damage_orbital"},
};

struct ItemEffectsTest : BattleFixture {
    // The start of the id decides the way in. An item is only requested; for a bargain the log
    // entry is written here as well.
    void Give(const std::string& id) {
        if (id.starts_with("bargain_")) {
            // Written before the request goes out, so the entry is already there when the request
            // is handled.
            Get<AcquisitionLog>().AddAcquiredEntry(id, AcquiredEntryType::Bargain);
            GetWorld().Publish(BargainAcceptedRequest{id});
        } else {
            GetWorld().Publish(ItemRequest{id});
        }
        // Lets the systems that answer the request run before the caller reads a number.
        RunFrames(3);
    }

    // The order matters: the given item comes before the first reading, so its own effect is in
    // both numbers and the difference is owed to the tested id alone. For bargain_momentum, damage
    // is read with item_rapid_fire already in hand, and then again with the bargain on top.
    void ExpectEffectOf(const std::string& id, const Effect& effect) {
        // Puts the id into the report of whatever fails below, which otherwise would not tell the
        // turns of the loop apart.
        SCOPED_TRACE(id);
        StartBattle();
        // A fatal check leaves this function and not the test that called it, so the loop goes on
        // with the next id.
        ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 2; }));
        if (!effect.given.empty()) Give(effect.given);
        const float before = effect.probe(GetWorld(), Hero());
        Give(id);
        const float after = effect.probe(GetWorld(), Hero());
        // Both comparisons are strict, so a number that stays the same fails whichever way it was
        // meant to move.
        EXPECT_TRUE(effect.change == Rises ? after > before : after < before) << before << " became " << after;
        // Long enough to shoot and hit with it. Any error that this logs fails the test.
        if (effect.seen)
            EXPECT_TRUE(RunUntil([&] { return effect.seen(GetWorld(), Hero()); }, 10)) << "nothing to see in the fight";
        else
            RunSeconds(4);
        // The test calls this function again and again on one fixture, so each battle has to end
        // before the next id starts its own.
        AbortBattle();
    }
};

TEST_F(ItemEffectsTest, EveryItemAndBargainChangesTheHero) {
    // Begins with the ids of both sheets and shrinks with each one tried.
    std::set<std::string> untried;
    for (const Item& item : Get<SheetDatabase>().items) untried.insert(item.id);
    for (const BargainConfig& bargain : Get<SheetDatabase>().bargainConfigs) untried.insert(bargain.id);
    // The default item has no row in the table, so it is struck off at the start.
    untried.erase(std::string(AcquisitionLog::DefaultItemId));

    for (const Effect& effect : Effects) {
        for (const std::string& id : effect.ids) {
            // erase tells how many entries it removed: 1 for an id on its first turn, 0 for one
            // that the sheets lack or that an earlier row has used up.
            EXPECT_EQ(untried.erase(id), 1u) << id << " is in no table";
            ExpectEffectOf(id, effect);
        }
    }
    // Compared with an empty set, and not just asked whether it is empty, so that a failure prints
    // the ids left over.
    EXPECT_EQ(untried, std::set<std::string>());
}

// Takes a share, so 0.15 becomes "15%" and 0.005 becomes "0.5%". Rounding to hundredths of a
// percent removes the float noise of a difference such as 1 - 0.85, which would otherwise spoil
// the exact text that the cards are searched for.
std::string Percent(float share) { return fmt::format("{:g}%", std::round(share * 10000) / 100); }
std::string Seconds(float seconds) { return fmt::format("{:g} s", seconds); }

/// How a card may write what an effect does: "+10%", "x1.2", and a loss also as "-40%" or "Half"; none at all is "no".
std::vector<std::string> WaysToWrite(const ItemEffect& effect) {
    // The sign is written by hand and the number goes in without it, so 0.1 gives "+10%" and -0.15
    // gives "-15%".
    if (effect.effectType != EffectType::Multiply)
        return {(effect.value < 0 ? "-" : "+") + Percent(std::abs(effect.value))};
    // Zero has to be caught before the general case, which would ask for "x0" or "-100%". The
    // space keeps "no" from matching the start of a longer word such as "not".
    if (effect.value == 0) return {"no "};
    // A multiplier of 0.5 may be written "x0.5", "-50%" or "Half", while 1.2 has only "x1.2". The
    // x form stays first because ExpectShown quotes the first one when it fails.
    std::vector<std::string> ways{fmt::format("x{:g}", effect.value)};
    if (effect.value < 1) ways.push_back("-" + Percent(1 - effect.value));
    if (effect.value == 0.5f) ways.emplace_back("Half");
    return ways;
}

// The neutral value depends on the kind: 1 for a multiplier, 0 for an added amount. A multiplier
// of 0 is no neutral value, as it takes the whole stat away.
bool ChangesNothing(const ItemEffect& effect) {
    return effect.value == (effect.effectType == EffectType::Multiply ? 1.f : 0.f);
}

// One way found anywhere in the text is enough, and case counts. The list must not be empty, since
// the message reads its first entry.
void ExpectShown(std::string_view id, std::string_view text, std::span<const std::string> ways) {
    EXPECT_TRUE(
        std::ranges::any_of(ways, [text](const std::string& way) { return text.find(way) != std::string_view::npos; }))
        << id << ": \"" << text << "\" should say " << ways.front();
}

// A number changed in the tables or the tuning must be changed on the cards too.
TEST_F(ItemEffectsTest, CardsGiveTheNumbersThatTheItemsUse) {
    for (const Item& item : Get<SheetDatabase>().items)
        for (const ItemEffect& effect : item.statEffects)
            if (!ChangesNothing(effect)) ExpectShown(item.id, item.statDescription, WaysToWrite(effect));
    // Each of a bargain's two texts must carry the number by itself. Neutral effects aren't passed
    // over here as they are for items.
    for (const BargainConfig& bargain : Get<SheetDatabase>().bargainConfigs)
        for (const ItemEffect& effect : bargain.statEffects)
            for (const std::string& text : {bargain.onScreenDescription, bargain.detailedDescription})
                ExpectShown(bargain.id, text, WaysToWrite(effect));

    const LevelConfig& level = Get<LevelConfigSo>().level;
    const GameplayConfig& tuning = level.gameplayConfig;
    // The four elemental orbitals share this one multiplier; the damage orbital has its own.
    const float orbs = level.orbitalConfig.elementalOrbitalMultiplier;
    // These numbers come from the tuning and not from an item's stat effects, so the loops above
    // don't reach them. An item appears once for each number its card must give, as
    // item_freezing_bullets does with four.
    const std::pair<std::string_view, std::string> tuned[] = {
        {"item_vampire", Percent(tuning.vampireBaseHealMultiplier)},
        {"item_vampire", Percent(tuning.vampireBaseHealMultiplier * tuning.vampireHealEndCoefficient)},
        {"item_purge", Percent(tuning.purgeDamageRateMultiplier)},
        {"item_burning_bullets", Percent(tuning.burningDamageMultiplier)},
        {"item_poison_bullets", Percent(tuning.poisonDamageMultiplier)},
        {"item_shocking_bullets", Percent(tuning.shockingDamageMultiplier)},
        {"item_shocking_bullets", Seconds(tuning.shockingStunDuration)},
        {"item_freezing_bullets", Percent(tuning.freezeDamageMultiplier)},
        {"item_freezing_bullets", Seconds(tuning.freezeTickInterval)},
        {"item_freezing_bullets", Seconds(tuning.freezingBaseDuration)},
        {"item_freezing_bullets", Seconds(tuning.freezingBaseDuration + tuning.freezingCooldownDuration)},
        {"item_enhanced_frost", Seconds(tuning.freezingEnhancedDuration)},
        {"item_chain", fmt::format("+{} bounces", tuning.maxChainAmount)},
        {"item_lightning_strike", Percent(tuning.lightningDamageMultiplier)},
        {"item_meteor", Percent(tuning.meteorDamageMultiplier)},
        {"item_damage_orbital", Percent(level.orbitalConfig.damageOrbitalMultiplier)},
        {"item_fire_orbital", Percent(orbs)},
        {"item_frozen_orbital", Percent(orbs)},
        {"item_lightning_orbital", Percent(orbs)},
        {"item_poison_orbital", Percent(orbs)},
    };
    for (const auto& [id, number] : tuned) {
        // The id is a plain string, so a renamed item ends the test here before the pointer is
        // used.
        const Item* item = FindRow(Get<SheetDatabase>().items, &Item::id, id);
        ASSERT_TRUE(item) << id;
        // The number may stand in either text. The space keeps the end of one from running into
        // the start of the other.
        ExpectShown(id, item->statDescription + " " + item->description, std::array{number});
    }
}

// What lowers a stat reads as a loss on the card, part by part, whatever marks the language puts between the parts.
TEST_F(ItemEffectsTest, CardsShowWhatLowersAStatInTheColourOfALoss) {
    const Item* rapid = FindRow(Get<SheetDatabase>().items, &Item::id, "item_rapid_fire");
    ASSERT_TRUE(rapid);
    // Only the part that loses is wrapped; the separator before it stays outside the tag.
    EXPECT_EQ(ItemStatLine(*rapid), "x1.35 fire rate, <color=red>-15% accuracy</color>");

    // One gain and two losses, in the same order as the parts of the lines below, since parts and
    // effects are matched by place.
    const std::vector<ItemEffect> minigun{{StatType::FireRate, EffectType::Multiply, 5},
                                          {StatType::Damage, EffectType::Multiply, 0.3f},
                                          {StatType::Accuracy, EffectType::Multiply, 0}};
    // The lines cover separators of different scripts, a sentence that has fewer parts than
    // effects, and a line of gains alone that must come back unchanged.
    const struct {
        std::string line;
        std::vector<ItemEffect> effects;
        std::string shown;
    } cases[] = {
        {"攻撃速度×5、ダメージ×0.3、命中率なし", minigun,
         "攻撃速度×5、<color=red>ダメージ×0.3</color>、<color=red>命中率なし</color>"},
        {"攻速×5，伤害×0.3，无精准度", minigun, "攻速×5，<color=red>伤害×0.3</color>，<color=red>无精准度</color>"},
        // Parts that can't be matched with the effects one by one are left alone.
        {"x5 fire rate and less of the rest", minigun, "x5 fire rate and less of the rest"},
        {"+10% range, +10% accuracy",
         {{StatType::Range, EffectType::Add, 0.1f}, {StatType::Accuracy, EffectType::Add, 0.1f}},
         "+10% range, +10% accuracy"},
    };
    for (const auto& [line, effects, shown] : cases) {
        Item item;
        item.id = "item_made_up";
        item.statDescription = line;
        item.statEffects = effects;
        EXPECT_EQ(ItemStatLine(item), shown);
    }
}

TEST_F(ItemEffectsTest, ItemsFromBeforeTheRunWorkButDontHeal) {
    // The log is filled through the callback, not through Give, so this test publishes no request
    // for these entries.
    StartBattle([](Scope& battle) {
        battle.Get<AcquisitionLog>().RestoreAcquiredEntries({{"item_body"},
                                                             {"item_pierce"},
                                                             {"bargain_fury", AcquiredEntryType::Bargain},
                                                             {"bargain_wounded", AcquiredEntryType::Bargain}});
    });
    auto& health = GetWorld().Get<HealthStatComponent>(Hero());
    // Set before the frames run. In the table above item_body raises maximum health and
    // bargain_wounded lowers current health, so an exact 0.5 afterwards shows that restoring them
    // moved it neither up nor down.
    health.current = 0.5f;
    ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 3; }));
    EXPECT_EQ(health.current, 0.5f);
    EXPECT_EQ(Pierces(GetWorld(), Hero()), 1 + 2);
    // The restored log holds two bargains, yet the count expected here is 1.
    EXPECT_EQ(GetWorld().Get<PlayerBargainComponent>(Hero()).acceptedBargainCount, 1);

    // The same item picked up during the run does heal, from 0.5 to full.
    Give("item_body");
    EXPECT_EQ(health.current, 1);
}

} // namespace
} // namespace vg
