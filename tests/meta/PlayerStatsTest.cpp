/*
 * Checks how gear, runes, heroes and evolution steps turn into a player's damage, health and
 * combat power, and how the same loadout fills the combat components. The first test calls the
 * folding functions directly; the others change saved data through the repositories and read the
 * result from the services, running frames where the combat power must be worked out again and
 * announced. PlayerStatsTest puts small tables in place before it boots, so its numbers can be
 * followed by hand, while the two plain MetaFixture aliases near the end use the fixture as it
 * comes. Several services return references to lists that their next call refills, and some tests
 * hold on to such references to prove it.
 */
#include "combat/components/Gear.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/Runes.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/CombatPowerRows.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tuning/LevelConfigSo.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/model/loadout/LoadoutDecorator.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "meta/services/stats/CombatPowerService.h"
#include "meta/services/stats/EvolutionMultiplierService.h"
#include "meta/services/stats/LoadoutServices.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "meta/tutorial/IFTUEService.h"
#include "tests/meta/support/MetaFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(FoldStatsTest, FoldsByKindRoundsToEvenAndSaturates) {
    using enum EffectType;
    // Folds with no health and keeps only the damage, so an effect on another stat must leave the
    // result alone.
    const auto damage = [](int initial, std::vector<ItemEffect> effects) {
        return FoldStats({initial, 0}, effects).totalDamage;
    };
    constexpr StatType Damage = StatType::Damage;
    // The kind decides the order, not the place in the list: Base is added first, then Add as a
    // fraction, then Multiply. That gives (100 + 10) * (1 + 0.1) * 2 = 242, and the MaxHealth
    // entry is ignored.
    EXPECT_EQ(
        damage(100, {{Damage, Add, 0.1f}, {Damage, Multiply, 2}, {Damage, Base, 10}, {StatType::MaxHealth, Add, 5}}),
        242);
    // Halves round to the even neighbour: 10.5 goes down to 10 and, on the next line, 11.5 goes up
    // to 12. Rounding halves up would give 11 here.
    EXPECT_EQ(damage(10, {{Damage, Base, 0.5f}}), 10);
    EXPECT_EQ(damage(11, {{Damage, Base, 0.5f}}), 12);
    // A result too large for an int is held at the maximum, as converting such a float directly
    // would be undefined.
    EXPECT_EQ(damage(10, {{Damage, Multiply, 1e30f}}), std::numeric_limits<int>::max());
    // Power is the square root of damage times health, and -5 * 400 has no real root, so a
    // negative stat has to give 0.
    EXPECT_EQ(ComputeCpFormula({-5, 400}, 1, {.k = 1}), 0);
}

/// With tables small enough to follow by hand: 100 damage and 400 health are a power of 200.
class PlayerStatsTest : public MetaFixture {
protected:
    PlayerStatsTest() {
        // A row applies from its From rarity upwards. Some rows are there to be refused:
        // smgShotCounter and dualWield are real WeaponComponent fields, but a shotgun may not set
        // the first nor a vest the second.
        AddAsset("config/EquipmentEffects.csv", "Gear,From,Kind,Name,Type,Value\n"
                                                "eqp_shotgun,Normal,custom,shotgunBulletCount,,2\n"
                                                "eqp_shotgun,Rare,custom,shotgunBulletCount,,3.9\n"
                                                "eqp_shotgun,Rare,custom,smgShotCounter,,9\n"
                                                "eqp_shotgun,Rare,stat,Damage,Add,1\n"
                                                "eqp_thorn_vest,Normal,custom,postRevivalDamage,,0.5\n"
                                                "eqp_thorn_vest,Normal,custom,postRevivalDamageBoost,,7\n"
                                                "eqp_thorn_vest,Normal,custom,dualWield,,1\n");
        // Both runes set xpGainMultiplier, to show what happens when two worn items give the same
        // name.
        AddAsset("config/RuneEffects.csv", "Rune,From,Kind,Name,Type,Value\n"
                                           "rune_toxin,Normal,custom,lightningStrikeTimerInterval,,4\n"
                                           "rune_toxin,Normal,custom,xpGainMultiplier,,2\n"
                                           "rune_ankh,Normal,custom,xpGainMultiplier,,3\n");
        PlayerConfig& player = Get<LevelConfigSo>().level.playerConfig;
        player.InitialDamage = 100;
        player.InitialHealth = 400;
        SheetDatabase& tables = Tables();
        // With k at 1 the power is the plain root, sqrt(100 * 400) = 200. Each unlocked major
        // evolution step then adds 0.5 to a factor that starts at 1.
        tables.cpConstants = {{"k", 1}, {"majorEvo", 0.5f}};
        tables.equipmentCpBonuses = {{"Rare", 0.25f, 0}};
        // The parentheses make one entry of 100 for each rarity; braces would make a list of just
        // two numbers. A level 1 weapon thus gives 100 damage at any rarity, and rarity matters
        // only through the effect rows and the power bonus.
        tables.equipmentStats = {{.level = 1, .weaponStats = {std::vector<float>(RarityStats::Count, 100)}}};
        tables.heroLevels = {{.level = 1, .normalDamage = 300}, {.level = 2, .normalDamage = 800}};
        tables.heroThresholdCpBonuses.clear();
        tables.heroStarCpBonuses.clear();
        // Index 1 is a minor step that gives health, and 2 and 9 are major ones. The gap lets a
        // test choose a top index that takes in the first major step but not the second.
        tables.evolutionConfigsV2 = {{.index = 1, .hpUpgrade = 1200},
                                     {.index = 2, .requiredCoins = 1, .majorUniqueId = "upgrade_reroll"},
                                     {.index = 9, .requiredCoins = 1, .majorUniqueId = "upgrade_reroll"}};
        Boot();
        // With no items left, each test starts from the bare 100 damage and 400 health. The frames
        // that follow let the power settle at 200 before a test starts to record changes.
        Get<EquipmentDataRepo>().GetData().items.clear();
        Get<EquipmentDataRepo>().Commit();
        RunFrames(2);
    }

    IPlayerStatService& Stats() { return Get<IPlayerStatService>(); }
};

TEST_F(PlayerStatsTest, PowerFollowsGearAndEvolutionAndIsAnnouncedOnlyWhenItChanges) {
    // The list is held by reference and grows as events arrive, so its size can be checked again
    // after each step.
    const auto& changes = Record<CombatPowerChangedEvent>();
    auto& gear = Get<EquipmentDataRepo>();
    gear.EquipItem(gear.AddItem("eqp_shotgun", EquipmentRarity::Rare, 1));
    RunFrames(2);
    // The weapon's flat 100 joins the initial 100, and the Rare row's Add of 1 doubles the sum:
    // (100 + 100) * (1 + 1) = 400.
    EXPECT_EQ(Stats().GetPlayerStats(), (PlayerStats{400, 400}));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].previousValue, 200);
    // sqrt(400 * 400) = 400, raised by the Rare bonus of 0.25 to 500.
    EXPECT_EQ(changes[0].currentValue, 500);

    // A scroll changes the gear data but neither stat, so no second event may follow.
    gear.AddScroll(EquipmentType::Weapon, 1);
    RunFrames(2);
    EXPECT_EQ(changes.size(), 1u);

    Get<EvolutionRepo>().IncrementEvolutionLevel();
    // The index is an upper bound and needs no row of its own: 5 takes in the major step at 2 and
    // leaves out the one at 9.
    Get<EvolutionRepo>().UpdateTopUnlockedMajorConfigIndex(5);
    RunFrames(2);
    // Health is now 400 + 1200 = 1600, so the root is sqrt(400 * 1600) = 800. The gear and
    // evolution bonuses multiply each other, 800 * 1.25 * 1.5 = 1500; adding them up first would
    // give 1400.
    EXPECT_EQ(Get<PlayerDataRepo>().GetCombatPower(), 1500);
    EXPECT_EQ(Analytics().properties["combat_power"], "1500");
    EXPECT_EQ(Get<IEvolutionMultiplierService>().GetRerollCount(), 1);
}

TEST_F(PlayerStatsTest, HeroesCountOnceTheirFeatureOpensAndAPreviewStandsIn) {
    // Offers a level 2 hero that the player doesn't own. It is declared outside the block below so
    // that it outlives the override.
    struct Preview final : ISelectedHeroProvider {
        std::optional<HeroData> GetSelectedHero() const override { return HeroData{"previewed", 2}; }
        std::vector<HeroData> GetOwnedHeroes() const override { return {}; }
    } preview;
    Get<HeroDataRepo>().UnlockHero("owned", 0, 1);
    // The hero is owned, but at this player level the feature is still closed, so its 300 damage
    // is left out.
    EXPECT_EQ(Stats().GetPlayerStats().totalDamage, 100);

    Get<PlayerDataRepo>().GetData().level = 11;
    // An unlock is kept once it has been seen. These two queries are the only calls made at level
    // 11, yet the hero still counts after the level drops back to 1.
    EXPECT_TRUE(Get<FeatureUnlockService>().IsFeatureUnlocked("Hero"));
    EXPECT_FALSE(Get<FeatureUnlockService>().IsFeatureUnlocked("Rune"));
    Get<PlayerDataRepo>().GetData().level = 1;
    {
        // The override lasts as long as this guard, so it needs a name and a block of its own.
        // Inside, the level 2 row gives 100 + 800 = 900; afterwards the owned level 1 hero is back
        // with 100 + 300 = 400.
        const Guard previewing = Get<SelectedHeroProvider>().SetProviderOverride(preview);
        EXPECT_EQ(Stats().GetPlayerStats().totalDamage, 900);
    }
    EXPECT_EQ(Stats().GetPlayerStats().totalDamage, 400);

    EXPECT_EQ(Stats().GetLineupPower(std::vector<std::string>{"owned"}), 400);
    // An id that isn't owned adds no damage but still takes its place, so "owned" comes second.
    // Its whole damage is halved, not just the hero's share: (100 + 300) / 2 = 200, and sqrt(200 *
    // 400) rounds to 283.
    EXPECT_EQ(Stats().GetLineupPower(std::vector<std::string>{"missing", "owned"}), 283)
        << "the second place deals half";
}

TEST_F(PlayerStatsTest, TheHeroIdFallsBackToTheSavedChoiceAndThenToTheDefault) {
    struct Nobody final : ISelectedHeroProvider {
        std::optional<HeroData> GetSelectedHero() const override { return std::nullopt; }
        std::vector<HeroData> GetOwnedHeroes() const override { return {}; }
    } nobody;
    auto& provider = Get<SelectedHeroProvider>();
    EXPECT_EQ(provider.GetSelectedOrDefaultHeroId(), "hero_joe");
    Get<HeroDataRepo>().UnlockHero("hero_mia", 0, 1);
    {
        // The override has no hero to offer, so the id comes from the saved heroes instead.
        const Guard previewing = provider.SetProviderOverride(nobody);
        EXPECT_EQ(provider.GetSelectedOrDefaultHeroId(), "hero_mia");
    }
    // A saved hero with an empty id counts as no choice, and the default is used again.
    Get<HeroDataRepo>().GetData().heroes.front().id.clear();
    EXPECT_EQ(provider.GetSelectedOrDefaultHeroId(), "hero_joe");
}

TEST_F(PlayerStatsTest, EffectFilesFillTheComponentsByName) {
    const auto& decorator = Get<LoadoutDecorator>();
    const Loadout loadout{.gear = {{"eqp_shotgun", EquipmentRarity::Epic, EquipmentType::Weapon},
                                   {"eqp_thorn_vest", EquipmentRarity::Normal, EquipmentType::BodyArmour}},
                          .runes = {{"rune_toxin", RuneRarity::Normal}, {"rune_ankh", RuneRarity::Normal}}};

    WeaponComponent weapon{.smgShotCounter = 2};
    decorator.Decorate(weapon, loadout);
    EXPECT_EQ(weapon.weaponType, WeaponType::Shotgun);
    // Epic gear takes both the Normal and the Rare row. The later value replaces the earlier one
    // and is cut, not rounded, to a whole number: 3.9 becomes 3.
    EXPECT_EQ(weapon.shotgunBulletCount, 3);
    // A name that the gear may not set leaves the component's own value in place.
    EXPECT_EQ(weapon.smgShotCounter, 2);
    EXPECT_FALSE(weapon.dualWield);
    // With no gear at all, the component is given the pistol's values.
    decorator.Decorate(weapon, {});
    EXPECT_EQ(weapon.baseProjectileId, "bullet");

    BodyArmourComponent armour;
    decorator.Decorate(armour, loadout);
    // The name in the file need not match the field: postRevivalDamage fills
    // postRevivalDamageBoost. The row that uses the field's own name, with 7, is unknown and has
    // no effect.
    EXPECT_EQ(armour.postRevivalDamageBoost, 0.5f);

    IronRuneComponent iron;
    PhaseRuneComponent phase;
    decorator.Decorate(iron, loadout);
    decorator.Decorate(phase, loadout);
    // The second rune's 3 replaces the first one's 2; the values are neither multiplied to 6 nor
    // added to 5. The toxin rune's other row lands in the phase component, so the name picks the
    // component, not the rune.
    EXPECT_EQ(iron.xpMultiplier, 3);
    EXPECT_EQ(iron.bargainBossChanceMultiplier, 1);
    EXPECT_EQ(phase.thunderStrikeTimer, 4);

    // ElementsAre checks the order too: the names come sorted, with dualWield ahead of
    // postRevivalDamageBoost although the file has them the other way round.
    EXPECT_THAT(decorator.FindUnknownNames(Tables()),
                ElementsAre("eqp_shotgun: smgShotCounter", "eqp_thorn_vest: dualWield",
                            "eqp_thorn_vest: postRevivalDamageBoost"));
}

// A battle's gear is read as the battle is made: what is put on after it starts doesn't reach it.
TEST_F(PlayerStatsTest, ABattleKeepsTheGearThatWasWornAsItStarted) {
    auto& gear = Get<EquipmentDataRepo>();
    gear.EquipItem(gear.AddItem("eqp_thorn_vest", EquipmentRarity::Normal, 1));
    // Make builds a separate service at this moment, between the two changes of gear, whereas Get
    // returns the shared one.
    const std::unique_ptr<EquipmentStatsService> battle = scope.Make<EquipmentStatsService>();
    gear.EquipItem(gear.AddItem("eqp_shotgun", EquipmentRarity::Rare, 1));

    const auto shoot = [](const EquipmentStatsService& stats) {
        WeaponComponent weapon;
        stats.DecorateWeaponComponent(weapon);
        BodyArmourComponent armour;
        stats.DecorateBodyArmourComponent(armour);
        // The last value counts stat rows, not custom ones: the vest has three custom rows and
        // gives 0, and the Rare shotgun has one stat row and gives 1.
        return std::tuple(weapon.weaponType, armour.postRevivalDamageBoost, stats.GetCustomEquippedEffects().size());
    };
    EXPECT_EQ(shoot(*battle), std::tuple(WeaponType::Pistol, 0.5f, 0u));
    EXPECT_EQ(shoot(*scope.Make<EquipmentStatsService>()), std::tuple(WeaponType::Shotgun, 0.5f, 1u));
}

// The gear's effect lists are the provider's own, emptied and refilled at each call.
TEST_F(PlayerStatsTest, TheGearEffectListsAreRefilledInPlace) {
    const IEquipmentEffectsProvider& provider = Get<IEquipmentEffectsProvider>();
    auto& gear = Get<EquipmentDataRepo>();
    gear.EquipItem(gear.AddItem("eqp_shotgun", EquipmentRarity::Rare, 1));
    const std::vector<ItemEffect>& stats = provider.GetEquipmentEffects();
    const std::vector<ItemEffect>& bonuses = provider.GetCustomEquippedEffects();
    // Calling twice shows that the lists are emptied first; otherwise the second round would find
    // two entries. A caller that needs the values beyond the next call must copy them.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(&provider.GetEquipmentEffects(), &stats);
        EXPECT_EQ(&provider.GetCustomEquippedEffects(), &bonuses);
        EXPECT_EQ(stats.size(), 1u);
        EXPECT_EQ(bonuses.size(), 1u);
    }
    gear.GetData().items.clear();
    gear.Commit();
    // The results are dropped on purpose: the calls are what empties the lists behind the
    // references held above.
    provider.GetEquipmentEffects();
    provider.GetCustomEquippedEffects();
    EXPECT_TRUE(stats.empty());
    EXPECT_TRUE(bonuses.empty());
}

// The evolutions' lists are the service's own, refilled at each call.
TEST_F(PlayerStatsTest, TheEvolutionListsAreRefilledInPlace) {
    IEvolutionMultiplierService& evolution = Get<IEvolutionMultiplierService>();
    const std::vector<ItemEffect>& minor = evolution.GetEvolutionEffects();
    EXPECT_TRUE(minor.empty());
    Get<EvolutionRepo>().IncrementEvolutionLevel();
    EXPECT_EQ(&evolution.GetEvolutionEffects(), &minor);
    EXPECT_EQ(minor, (std::vector<ItemEffect>{{StatType::MaxHealth, EffectType::Base, 1200}}));

    // A major step without an id gives nothing, even where the asset holds a mapping without one.
    Get<MajorUpgradeEffectsSO>().mappings = {{"", {{StatType::Damage, EffectType::Add, 5}}, {"ghost"}},
                                             {"upgrade_reroll", {{StatType::Damage, EffectType::Add, 1}}, {"dice"}}};
    // The new row stands after index 9 in the table, so steps have to be matched by index and not
    // by position. A top index of 3 takes in 2 and 3 but not 9.
    Tables().evolutionConfigsV2.push_back({.index = 3, .requiredCoins = 1});
    Get<EvolutionRepo>().UpdateTopUnlockedMajorConfigIndex(3);
    const std::vector<ItemEffect>& major = evolution.GetMajorUpgradeEffects();
    EXPECT_EQ(major, (std::vector<ItemEffect>{{StatType::Damage, EffectType::Add, 1}}));
    EXPECT_EQ(evolution.GetUnlockedItems(), std::vector<std::string>{"dice"});
    // The top index can also go down, and at 0 no major step is left.
    Get<EvolutionRepo>().UpdateTopUnlockedMajorConfigIndex(0);
    EXPECT_EQ(&evolution.GetMajorUpgradeEffects(), &major);
    EXPECT_TRUE(major.empty());
}

TEST_F(PlayerStatsTest, AGunIsChosenByItsIdAndAnyOtherIdIsThePistol) {
    Tables().equipments.push_back(
        {.id = "eqp_goo_gun", .weaponType = "BaseballBat", .weaponVisualId = "weapon_goo_gun"});
    Tables().equipments.push_back({.id = "eqp_odd_gun", .weaponType = "Blunderbuss", .baseProjectileId = "bullet_odd"});
    const auto wield = [&](std::string id) {
        // Starts from values that no expected result keeps by accident: the multiplier of 7 must
        // be overwritten, and the SMG type must give way to the pistol for an unknown id.
        WeaponComponent weapon{.weaponType = WeaponType::SMG, .bulletDamageMultiplier = 7};
        Get<LoadoutDecorator>().Decorate(weapon, {.gear = {{std::move(id), EquipmentRarity::Normal}}});
        return std::tuple(weapon.weaponType, weapon.weaponVisualId, weapon.baseProjectileId,
                          weapon.bulletDamageMultiplier, weapon.meleeSwingDuration);
    };
    using enum WeaponType;
    EXPECT_EQ(wield("eqp_shotgun"), std::tuple(Shotgun, "weapon_shotgun", "bullet_shotgun", 1.f, 0.f));
    EXPECT_EQ(wield("eqp_metal_bat"), std::tuple(BaseballBat, "weapon_metal_bat", "bullet_tooth", 0.5f, 0.2f));
    EXPECT_EQ(wield("eqp_rail_gun"), std::tuple(RailGun, "weapon_rail_gun", "bullet_lazer", 1.f, 0.f));
    EXPECT_EQ(wield("eqp_smg"), std::tuple(SMG, "weapon_smg", "bullet_smg", 1.f, 0.f));
    EXPECT_EQ(wield("eqp_arc_rifle"), std::tuple(ArcRifle, "weapon_arc_rifle", "bullet_arc", 1.f, 0.f));
    // What a row of the gear table says of another gun doesn't make it one.
    EXPECT_EQ(wield("eqp_goo_gun"), std::tuple(Pistol, "weapon_pistol", "bullet", 1.f, 0.f));
    EXPECT_EQ(wield("eqp_odd_gun"), std::tuple(Pistol, "weapon_pistol", "bullet", 1.f, 0.f));
    EXPECT_THAT(Get<LoadoutDecorator>().FindUnknownNames(Tables()), Contains("eqp_odd_gun: weapon type Blunderbuss"));

    // Nor does it give the menu's hero clips to hold it by: only the shipped weapons have them.
    EXPECT_EQ(EquipmentUtil::GetIdleAnimationName("eqp_goo_gun"), "");
    EXPECT_EQ(EquipmentUtil::GetEquipAnimationName("eqp_goo_gun"), "");
    EXPECT_EQ(EquipmentUtil::GetEquipAnimationName("eqp_rail_gun"), "PlayerX_Railgun_Equip");
    EXPECT_EQ(EquipmentUtil::GetEquipAnimationName("eqp_thorn_vest"), "");
}

// What carries over is the number of major steps, not their index. The second major step is at 4
// in the old table but at 9 in the new one, so two bought upgrades become a top index of 9.
TEST_F(PlayerStatsTest, AnOldSaveKeepsAsManyMajorUpgradesAsItBought) {
    Tables().evolutionConfigs = {{.index = 2, .requiredCoins = 1}, {.index = 4, .requiredCoins = 1}};
    Get<EvolutionRepo>().GetData().majorUpgradeLevels = 2;
    Get<EvolutionMultiplierService>().OnConfigCompleted(Tables(), Get<RemoteConfig>());
    EXPECT_EQ(Get<EvolutionRepo>().GetData().topUnlockedMajorConfigIndex, 9);
}

using ShippedLoadoutTest = MetaFixture;

TEST_F(ShippedLoadoutTest, TheShippedWeaponsNameTheClipsThatTheHeroKnows) {
    using namespace EquipmentUtil;
    // The clip can't be worked out from the id, as the shotgun's clips are the Pumpgun ones, so
    // each weapon is paired with its constants by hand. A new weapon needs a row here.
    const struct {
        const char* id;
        std::string_view idle;
        std::string_view equip;
    } weapons[] = {{"eqp_metal_bat", AnimIdleMetalBat, AnimEquipMetalBat},
                   {"eqp_pistol", AnimIdlePistol, AnimEquipPistol},
                   {"eqp_shotgun", AnimIdlePumpgun, AnimEquipPumpgun},
                   {"eqp_rail_gun", AnimIdleRailgun, AnimEquipRailgun},
                   {"eqp_smg", AnimIdleSmg, AnimEquipSmg},
                   {"eqp_arc_rifle", AnimIdleArcRifle, AnimEquipArcRifle}};
    for (const auto& weapon : weapons) {
        EXPECT_EQ(GetIdleAnimationName(weapon.id), weapon.idle) << weapon.id;
        EXPECT_EQ(GetEquipAnimationName(weapon.id), weapon.equip) << weapon.id;
    }
}

TEST_F(ShippedLoadoutTest, EveryNameInTheEffectFilesReachesAComponent) {
    // Unknown names are skipped silently when a component is filled, so a misspelt name in an
    // effect file would simply do nothing in play. This check is what makes it show.
    EXPECT_THAT(Get<LoadoutDecorator>().FindUnknownNames(Tables()), testing::IsEmpty());

    HeroAbilityComponent ability;
    Get<LoadoutDecorator>().Decorate(ability, {.hero = HeroData{"hero_joe"}});
    EXPECT_TRUE(ability.clusterGrenadeEnabled);
}

using TutorialRecordTest = MetaFixture;

TEST_F(TutorialRecordTest, IntrosFollowFromProgressAndStepsAreReportedOnce) {
    Boot();
    Get<EvolutionRepo>().IncrementEvolutionLevel();
    // The evolution level alone doesn't mark the intro as seen; that takes the experience gained
    // next. No tutorial step has been published by then, so the answer comes from the player's
    // progress.
    EXPECT_FALSE(Get<IFTUEService>().HasSeenEvolutionIntro());
    Get<InventoryDataRepo>().AddExp(1);
    EXPECT_TRUE(Get<IFTUEService>().HasSeenEvolutionIntro());

    Get<Router>().Publish(FTUEStepCommand{"evo_icon_visible", 4});
    // A step is known by its name, not its number: the same name with 5 is not reported again, and
    // the event keeps the 4 it was first sent with.
    Get<Router>().Publish(FTUEStepCommand{"evo_icon_visible", 5});
    ASSERT_EQ(Analytics().Named("ftue_funnel").size(), 1u);
    EXPECT_EQ(Analytics().Named("ftue_funnel")[0].IntegerOf("funnel_no"), 4);
}

} // namespace
} // namespace vg
