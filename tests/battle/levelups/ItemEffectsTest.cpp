#include "battle/context/AcquisitionLog.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/components/Orbitals.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/stats/StatRules.h"
#include "config/SheetDatabase.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ItemRows.h"
#include "engine/ecs/Filter.h"
#include "tests/battle/support/BattleFixture.h"

namespace vg {
namespace {

using enum StatType;
using Probe = std::function<float(World&, Entity)>;

Probe StatOf(StatType stat) {
    return [stat](World& world, Entity hero) { return EffectiveStat(world, hero, stat); };
}
template <class T> float Owns(World& world, Entity hero) { return world.Has<T>(hero) ? 1 : 0; }
template <class T> Probe Read(auto member) {
    return [member](World& world, Entity hero) { return static_cast<float>(std::invoke(member, world.Get<T>(hero))); };
}
Probe Orbitals(OrbitalEffectType effect) {
    return [effect](World& world, Entity) {
        float count = 0;
        for (auto [entity, orbital] : Filter<OrbitalComponent>(world)) count += orbital.orbitalEffect == effect ? 1 : 0;
        return count;
    };
}
const Probe Pierces = Read<PierceConfigComponent>(&MultiHitConfig::GetEffectiveAmount);
const Probe Chains = Read<ChainConfigComponent>(&MultiHitConfig::GetEffectiveAmount);

enum Change { Falls, Rises };

/// Items or bargains that each move one thing about the hero.
struct Effect {
    std::vector<std::string> ids;
    Change change;
    Probe probe;
    /// An item without which there would be nothing to see.
    std::string given;
};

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
    {{"item_enhanced_orbitals"}, Rises, Owns<EnhancedOrbitalsComponent>, "item_damage_orbital"},

    {{"item_pierce", "item_icicle", "item_lazer"}, Rises, Pierces},
    {{"item_chain"}, Rises, Chains},
    {{"item_split_shot"}, Rises, Owns<SplitShotConfigComponent>},
    {{"item_splash_damage"}, Rises, Owns<SplashConfigComponent>},
    {{"item_burning_bullets"}, Rises, Owns<BurningBulletsComponent>},
    {{"item_freezing_bullets"}, Rises, Owns<FreezingBulletsComponent>},
    {{"item_shocking_bullets"}, Rises, Owns<ShockingBulletsComponent>},
    {{"item_poison_bullets"}, Rises, Owns<PoisonousBulletsComponent>},
    {{"item_vampire"}, Rises, Owns<VampireComponent>},
    {{"item_katana"}, Rises, Owns<KatanaComponent>},
    {{"item_corpse_explosion"}, Rises, Owns<CorpseExplosionComponent>},
    {{"item_purge"}, Rises, Owns<PurgeComponent>},
    {{"item_lightning_strike"}, Rises, Owns<LightningBulletsComponent>},
    {{"item_meteor"}, Rises, Owns<MeteorBulletsComponent>},
    {{"item_damage_orbital"}, Rises, Orbitals(OrbitalEffectType::None)},
    {{"item_fire_orbital"}, Rises, Orbitals(OrbitalEffectType::Fire)},
    {{"item_frozen_orbital"}, Rises, Orbitals(OrbitalEffectType::Frost)},
    {{"item_lightning_orbital"}, Rises, Orbitals(OrbitalEffectType::Shock)},
    {{"item_poison_orbital"}, Rises, Orbitals(OrbitalEffectType::Poison)},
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
    void Give(const std::string& id) {
        if (id.starts_with("bargain_")) {
            Get<AcquisitionLog>().AddAcquiredEntry(id, AcquiredEntryType::Bargain);
            GetWorld().Publish(BargainAcceptedRequest{id});
        } else {
            GetWorld().Publish(ItemRequest{id});
        }
        RunFrames(3);
    }

    void ExpectEffectOf(const std::string& id, const Effect& effect) {
        SCOPED_TRACE(id);
        StartBattle();
        ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 2; }));
        if (!effect.given.empty()) Give(effect.given);
        const float before = effect.probe(GetWorld(), Hero());
        Give(id);
        const float after = effect.probe(GetWorld(), Hero());
        EXPECT_TRUE(effect.change == Rises ? after > before : after < before) << before << " became " << after;
        // Long enough to shoot and hit with it. Any error that this logs fails the test.
        RunSeconds(4);
        AbortBattle();
    }
};

TEST_F(ItemEffectsTest, EveryItemAndBargainChangesTheHero) {
    std::set<std::string> untried;
    for (const Item& item : Get<SheetDatabase>().items) untried.insert(item.id);
    for (const BargainConfig& bargain : Get<SheetDatabase>().bargainConfigs) untried.insert(bargain.id);
    untried.erase(std::string(AcquisitionLog::DefaultItemId));

    for (const Effect& effect : Effects) {
        for (const std::string& id : effect.ids) {
            EXPECT_EQ(untried.erase(id), 1u) << id << " is in no table";
            ExpectEffectOf(id, effect);
        }
    }
    EXPECT_EQ(untried, std::set<std::string>());
}

TEST_F(ItemEffectsTest, ItemsFromBeforeTheRunWorkButDontHeal) {
    StartBattle([](Scope& battle) {
        battle.Get<AcquisitionLog>().RestoreAcquiredEntries({{"item_body"},
                                                             {"item_pierce"},
                                                             {"bargain_fury", AcquiredEntryType::Bargain},
                                                             {"bargain_wounded", AcquiredEntryType::Bargain}});
    });
    auto& health = GetWorld().Get<HealthStatComponent>(Hero());
    health.current = 0.5f;
    ASSERT_TRUE(RunUntil([this] { return GetWorld().Frame() > 3; }));
    EXPECT_EQ(health.current, 0.5f);
    EXPECT_EQ(Pierces(GetWorld(), Hero()), 1 + 2);
    EXPECT_EQ(GetWorld().Get<PlayerBargainComponent>(Hero()).acceptedBargainCount, 1);

    Give("item_body");
    EXPECT_EQ(health.current, 1);
}

} // namespace
} // namespace vg
