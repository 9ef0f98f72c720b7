/*
 * Checks how a hero's stats come out of the configuration, the loadout, items, bargains, gear and
 * runes, and how items turn into components, looks and PvP grants. The stat tests set components
 * on one hero and call StatWith, which refreshes the gear and rune effects, recomputes the stats
 * and returns one of them. Named items and bargains come from the shipped tables, so those
 * expectations depend on the data too. The item rules at the end need no hero and work on rows
 * alone.
 */
#include "combat/stats/StatRules.h"

#include "base/files/AssetFiles.h"
#include "combat/common/Pvp_SeededRng.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Runes.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stacks.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/hero/HeroEntity.h"
#include "combat/items/ItemGrants.h"
#include "combat/items/ItemRules.h"
#include "combat/items/OnHitItems.h"
#include "combat/stats/SituationalEffects.h"
#include "config/InstallConfig.h"
#include "config/tables/BargainRows.h"
#include "config/tables/FindRow.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/PlayerConfig.h"
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

using enum StatType;
using Ids = std::vector<std::string>;

/// The shipped rows of these ids, read once for the whole program.
template <class Row> std::vector<const Row*> RowsOf(const Ids& ids) {
    // The returned pointers lead into this table, so it has to outlive the tests that hold them,
    // which a static does.
    static const SheetDatabase Tables = LoadShippedTables(AssetFiles());
    const std::vector<Row>* table = nullptr;
    if constexpr (std::is_same_v<Row, Item>)
        table = &Tables.items;
    else
        table = &Tables.bargainConfigs;
    std::vector<const Row*> rows;
    // An unknown id yields an empty row and a repeated id yields its row again, so the result is
    // as long as the list asked for.
    for (const std::string& id : ids) rows.push_back(&FindRowOrEmpty(*table, &Row::id, id));
    return rows;
}

struct StatRulesTest : testing::Test {
    StatRulesTest() {
        AddHeroComponents(world, hero);
        ApplyHeroConfiguration(world, hero, config, GameplayConfig{});
    }
    // Gives back the hero's component, adding it first if it is missing. What is already in it
    // stays, so the tests use this both to set fields and to read results.
    template <class T> T& Own() { return world.Add<T>(hero); }

    /// Twice, as some bonuses follow the previous frame's stats.
    float StatWith(StatType stat, const Ids& items = {}, const Ids& bargains = {}) {
        std::vector<std::span<const ItemEffect>> itemEffects;
        std::vector<std::span<const ItemEffect>> bargainEffects;
        StatEffectsOf<Item>(RowsOf<Item>(items), itemEffects);
        StatEffectsOf<BargainConfig>(RowsOf<BargainConfig>(bargains), bargainEffects);
        const StatSources sources{config, loadout, itemEffects, bargainEffects};
        // The order inside a frame matters: the effect lists are filled from the stats of the last
        // recomputation, and only then folded into new ones. A gear bonus that depends on another
        // stat is therefore right from the second pass on.
        for (int frame = 0; frame < 2; ++frame) {
            PopulateDynamicEquipmentEffects(world, hero, sources, revivals);
            PopulateDynamicRuneEffects(world, hero, 0, 0, revivals);
            RecomputeStats(world, hero, sources);
        }
        return EffectiveStat(world, hero, stat);
    }

    World world;
    Entity hero = world.Create();
    PlayerConfig config{.InitialHealth = 100, .InitialDamage = 100, .InitialFireRate = 1, .InitialMovementSpeed = 10};
    StatFold loadout;
    // With this setting StatWith does not gather revival bonuses, so a test that wants them calls
    // PopulatePostRevivalEffects itself.
    RevivalBonuses revivals = RevivalBonuses::OwnList;
};

TEST_F(StatRulesTest, GainsStackOnTheLoadoutAndAreRoundedHalfToEven) {
    loadout.Add(
        {{{Damage, EffectType::Base, 100}, {Damage, EffectType::Add, 0.5f}, {MaxHealth, EffectType::Base, 2.5f}}});
    // Base amounts are added up before the gains apply: (100 + 100) x (1 + 0.5) = 300.
    EXPECT_EQ(StatWith(Damage), 300);
    // 100 + 2.5 = 102.5 lies halfway and goes to the even 102, where ordinary rounding would give
    // 103.
    EXPECT_EQ(StatWith(MaxHealth), 102);
    // The unknown id in the middle adds nothing and does not disturb its neighbours.
    EXPECT_EQ(StatWith(Damage, {"item_hit_harder", "unknown", "item_hit_harder"}), 360);
    EXPECT_EQ(StatWith(Damage, {"item_katana"}, {"bargain_fury", "bargain_fury"}), 1800);
    // The ratio compares the full damage with what the loadout alone gives: 1800 / 300 = 6.
    EXPECT_FLOAT_EQ(Own<DamageStatComponent>().itemScaleRatio, 6);
    EXPECT_EQ(StatWith(Accuracy, {"item_scope", "item_minigun"}), 0);
}

TEST_F(StatRulesTest, OnlyItemsAndBargainsAreBoostedOrCrossOver) {
    Own<PrimalRuneComponent>().hpEffectivenessBonus = 0.5f;
    // The gain of 75 is the item's 50 raised by half. The hero's own 100 health is not boosted.
    EXPECT_EQ(StatWith(MaxHealth, {"item_body"}), 175);
    EXPECT_EQ(StatWith(MaxHealth, {"item_live_longer"}, {"bargain_sacrifice"}), 58);

    // The loadout's fire rate gain would double the damage by itself if it crossed over. The
    // result of 165 shows that only the gains from items do.
    loadout.Add({FireRate, EffectType::Add, 1});
    Own<BargainEffectsComponent>() = {.fireRateAppliesToDamage = true, .maxHealthAppliesToDamage = true};
    EXPECT_EQ(StatWith(Damage, {"item_shoot_faster", "item_body"}), 165);
}

TEST_F(StatRulesTest, GearAndRunesFollowTheBattle) {
    Own<AmuletComponent>().lowHpDamageBonus = 0.4f;
    EXPECT_EQ(StatWith(Damage), 100);
    // Current health is a share of the maximum here, so a quarter is left. The bonus grows with
    // what is missing: 0.4 x (1 - 0.25) = 0.3, hence 130.
    Own<HealthStatComponent>().current = 0.25f;
    EXPECT_EQ(StatWith(Damage), 130);

    Own<BodyArmourComponent>() = {.postRevivalDamageBoost = 0.2f,
                                  .rageMaxStacks = 4,
                                  .rageFullBonusThreshold = 4,
                                  .ragePerStackFireRateBonus = 0.05f,
                                  .rageFullDamageBonus = 1};
    // Three stacks give 3 x 0.05 = 0.15 fire rate but stay under the threshold of 4, so damage
    // does not move. The fourth brings the full bonus of 1: 100 x (1 + 0.3 + 1) = 230.
    Own<RageComponent>().activeStacks = 3;
    EXPECT_FLOAT_EQ(StatWith(FireRate), 1.15f);
    EXPECT_EQ(StatWith(Damage), 130);
    Own<RageComponent>().activeStacks = 4;
    EXPECT_EQ(StatWith(Damage), 230);

    Own<IronRuneComponent>().damageIncreasePerDeath = 0.1f;
    Own<RevivalComponent>().revivalCount = 2;
    // Has to run after the revival count is set, as the list is built from it. Two deaths at 0.1
    // and the armour's flat 0.2 add 0.4, which takes 230 to 270.
    PopulatePostRevivalEffects(world, hero);
    EXPECT_EQ(StatWith(Damage), 270);

    Own<BootsComponent>() = {.aoeMovementSpeedMax = 0.5f, .aoeMovementSpeedStep = 3};
    EXPECT_FLOAT_EQ(StatWith(MovementSpeed, {}, {"bargain_wide"}), 12.5f);
    // The boots' bonus stops at 0.5, so 10 x 1.5 = 15 is the most it can give. It follows the area
    // stat that the bargain raises, which is why the second pass is needed.
    EXPECT_FLOAT_EQ(StatWith(MovementSpeed, {}, {"bargain_boundless"}), 15);

    Own<PrimalRuneComponent>().weaponDamagePerSkill = 0.3f;
    Own<SkillTypeComponent>().weapon = 5;
    EXPECT_FLOAT_EQ(StatWith(WeaponDamage), 2);
}

// A stacking buff's bonus per stack is taken as it stands, even below zero, while the buff has stacks and may stack.
TEST_F(StatRulesTest, AStackingBuffBringsItsBonusPerStackWhateverItsSign) {
    Own<BodyArmourComponent>() = {.rageMaxStacks = 4, .ragePerStackFireRateBonus = -0.05f};
    Own<GlovesComponent>() = {.feralMaxStacks = 4, .feralPerStackCritChanceBonus = -0.01f};
    Own<BootsComponent>() = {.rushMaxStacks = 4, .rushPerStackMovementSpeedBonus = -0.1f};
    Own<RageComponent>().activeStacks = 3;
    Own<FeralComponent>().activeStacks = 2;
    Own<RushComponent>().activeStacks = 1;
    // Three stacks at -0.05 take the rate of 1 down to 0.85. A check that skipped bonuses not
    // above zero would leave it at 1.
    EXPECT_FLOAT_EQ(StatWith(FireRate), 0.85f);
    EXPECT_FLOAT_EQ(StatWith(MovementSpeed), 9);
    // The list is the one left by the last StatWith call. Critical chance is read from its effect
    // and not from the final stat, so the negative value is seen as it was written: 2 x -0.01.
    const auto& effects = Own<DynamicEquipmentEffectsComponent>().effects;
    const auto critChance = std::ranges::find(effects, CriticalHitChance, &ItemEffect::stat);
    ASSERT_NE(critChance, effects.end());
    EXPECT_FLOAT_EQ(critChance->value, -0.02f);
}

// The arena keeps the armour's revival bonuses in the armour's place among the gear's, before the boots', and the iron
// rune's first among the runes'; the chapter battle keeps both in a list of their own, folded after all the gear. The
// order is part of the rules, as sums of floats depend on it.
TEST_F(StatRulesTest, TheArenaListsRevivalBonusesWhereTheArmourAndTheRuneStand) {
    // The amounts are halves and quarters, which floats hold exactly, so the lists below can be
    // compared for equality.
    Own<BodyArmourComponent>() = {.postRevivalDamageBoost = 0.5f, .postRevivalMovementSpeedBoost = 0.25f};
    Own<BootsComponent>().baseMovementSpeedBonus = 2;
    Own<PrimalRuneComponent>().weaponDamagePerSkill = 0.5f;
    Own<SkillTypeComponent>().weapon = 1;
    Own<IronRuneComponent>().damageIncreasePerDeath = 0.25f;
    Own<RevivalComponent>().revivalCount = 2;
    // Returns a copy read at the time of the call, so it shows the lists as the latest StatWith
    // left them.
    const auto gear = [this] { return world.Get<DynamicEquipmentEffectsComponent>(hero).effects; };
    const auto runes = [this] { return world.Get<DynamicRuneEffectsComponent>(hero).effects; };
    // The rune pays per death, 2 x 0.25 = 0.5, while the armour's 0.5 is paid once however many
    // revivals there were.
    const ItemEffect armourDamage{Damage, EffectType::Add, 0.5f}, armourSpeed{MovementSpeed, EffectType::Add, 0.25f},
        boots{MovementSpeed, EffectType::Base, 2}, iron{Damage, EffectType::Add, 0.5f},
        primal{WeaponDamage, EffectType::Add, 0.5f};

    revivals = RevivalBonuses::WithGearAndRunes;
    EXPECT_EQ(StatWith(Damage), 200);
    EXPECT_EQ(gear(), (std::vector{armourDamage, armourSpeed, boots}));
    EXPECT_EQ(runes(), (std::vector{iron, primal}));
    // The separate list must not exist here, or the same bonuses could be counted a second time.
    EXPECT_FALSE(world.Has<PostRevivalEffectsComponent>(hero));

    revivals = RevivalBonuses::OwnList;
    PopulatePostRevivalEffects(world, hero);
    // Both arrangements give 100 x (1 + 0.5 + 0.5) = 200 with these amounts. Only the place of the
    // bonuses differs, which is why the lists are compared as well.
    EXPECT_EQ(StatWith(Damage), 200);
    EXPECT_EQ(gear(), std::vector{boots});
    EXPECT_EQ(runes(), std::vector{primal});
    EXPECT_EQ(world.Get<PostRevivalEffectsComponent>(hero).effects, (std::vector{armourDamage, armourSpeed, iron}));
}

TEST_F(StatRulesTest, TheLoadoutReachesTheComponentsThatActOnIt) {
    ApplyBulletConfiguration(world, hero, BulletItem::Splash, {});
    Own<AmuletComponent>().chainDamageDecayReduction = 0.7f;
    Own<BeltComponent>() = {.splashDamageBonus = 0.5f, .chainDamageDecayReduction = 0.7f, .enduranceMaxStacks = 3};
    Own<GlovesComponent>().savageChance = 0.7f;
    Own<PrimalRuneComponent>().massiveBlowChance = 0.5f;
    // Reads the gear and the rune, so it must come after they are set.
    DeriveFromLoadout(world, hero);

    // Amulet and belt add up to 0.7 + 0.7 = 1.4, which is capped at 1. Savagery below gets the
    // same treatment, from gloves and rune: 0.7 + 0.5 = 1.2.
    EXPECT_EQ(Own<ChainConfigComponent>().damageDecayReduction, 1);
    EXPECT_EQ(Own<SplashConfigComponent>().GetEffectiveMultiplier(), 0.75f);
    EXPECT_EQ(Own<SavageryComponent>().chance, 1);
    EXPECT_EQ(Own<EnduranceComponent>().maxStacks, 3);
    // No armour grants rage stacks here, so the component that would count them is not added.
    EXPECT_FALSE(world.Has<RageComponent>(hero));
}

// A kind's component starts from the first item of that kind, keeps what other systems made of it, and goes with the
// last such item; the bullet element and the orbitals' effect bring their own kinds.
TEST_F(StatRulesTest, OnHitComponentsFollowTheKindsOfTheItemsHeld) {
    const Item katana{.onHit = EnemyDamageType::Katana, .onHitValue = 0.5f};
    const Item sharper{.onHit = EnemyDamageType::Katana, .onHitValue = 0.9f};
    const Item fire{.bulletElement = ElementalType::Burning, .orbitalEffect = OrbitalEffectType::Shield};
    // Passes the full list of items held, not the change since the last call. What has gone is
    // worked out from what is missing in it.
    const auto hold = [this](std::vector<const Item*> items) {
        SyncOnHitItems(world, hero, items, ReadElementalItems(items), GameplayConfig{});
    };
    const auto share = [this] {
        // -1 tells a missing component from one whose share is 0.
        return world.Has<KatanaComponent>(hero) ? world.Get<KatanaComponent>(hero).babyMultiplier : -1;
    };

    hold({&katana, &sharper, &fire});
    EXPECT_EQ(share(), 0.5f);
    EXPECT_TRUE(world.Has<BurningBulletsComponent>(hero));
    EXPECT_TRUE(world.Get<ShieldOrbitalComponent>(hero).isActive);
    EXPECT_EQ(world.Get<ActiveElementalComponent>(hero).elementalType, ElementalType::Burning);

    hold({&sharper});
    // The first katana is gone, but its share of 0.5 remains, because an item of that kind is
    // still held and the component is not built anew.
    EXPECT_EQ(share(), 0.5f);
    EXPECT_FALSE(world.Has<BurningBulletsComponent>(hero));
    EXPECT_FALSE(world.Has<ShieldOrbitalComponent>(hero));
    hold({});
    EXPECT_EQ(share(), -1);
    // With the component removed by the empty list, the next katana starts afresh with its own
    // 0.9.
    hold({&sharper});
    EXPECT_EQ(share(), 0.9f);
}

TEST(ItemRulesTest, TheStrongestLookWins) {
    // The look depends on the weapon as well as on the items: the same lazer item shows on the
    // pistol and the bat, yet the arc rifle keeps its own look. An item without a bullet look,
    // such as the steak, leaves the pistol's default.
    const std::tuple<WeaponType, Ids, std::string_view> cases[] = {
        {WeaponType::Pistol, {"item_steak"}, "bullet"},
        {WeaponType::Pistol, {"item_pierce", "item_icicle"}, "bullet_icicle"},
        {WeaponType::Pistol, {"item_lazer", "item_splash_damage"}, "bullet_lazer"},
        {WeaponType::BaseballBat, {"item_splash_damage"}, "bullet_tooth"},
        {WeaponType::BaseballBat, {"item_lazer"}, "bullet_lazer"},
        {WeaponType::ArcRifle, {"item_lazer"}, "bullet_arc"},
    };
    for (const auto& [type, items, look] : cases)
        EXPECT_EQ(ChooseProjectileLook({.weaponType = type}, RowsOf<Item>(items)), look);

    // The vampire wins from between two steaks, so neither the order nor the number of items
    // decides.
    EXPECT_EQ(ChooseMouthLook(RowsOf<Item>({"item_steak", "item_vampire", "item_steak"})), "mouth_vampire");
    EXPECT_EQ(ChooseMouthLook(RowsOf<Item>({"item_steak"})), "mouth_steak");
    EXPECT_EQ(ChooseMouthLook(RowsOf<Item>({"item_pierce"})), "mouth_default");
}

// Every device must grant the same items for a seed, so this sequence may never change.
TEST(ItemRulesTest, PvpGrantsAreFixedByTheSeed) {
    std::vector<Item> items = {{.id = "f1", .quality = "Fine"},
                               {.id = "f2", .quality = "Fine"},
                               {.id = "r1", .quality = "Rare"},
                               {.id = "item_split_shot", .quality = "Epic"},
                               {.id = "l1", .quality = "Legendary"},
                               {.id = "needs_l1", .quality = "Rare", .requires_ = {"l1"}},
                               {.id = "hates_r1", .quality = "Fine", .blocks = {"r1"}},
                               {.id = "common", .quality = "Common"}};
    // With both flags set on every row, what may be granted turns on quality, requirements and
    // blocks.
    for (Item& item : items) item.implemented = item.availableInPvp = true;
    Pvp_SeededRng rng(12345);
    Ids granted;
    RollPvpGrants(items, granted, 16, rng);
    // Items may repeat, and needs_l1 turns up only after l1 has been granted. The Common item and
    // the one that blocks r1 do not appear in these sixteen grants.
    EXPECT_EQ(granted, (Ids{"l1", "l1", "item_split_shot", "r1", "item_split_shot", "l1", "l1", "f1", "r1", "l1",
                            "needs_l1", "needs_l1", "f2", "f2", "item_split_shot", "needs_l1"}));
}

} // namespace
} // namespace vg
