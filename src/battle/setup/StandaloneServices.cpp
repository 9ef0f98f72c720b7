#include "battle/setup/StandaloneServices.h"

#include "base/container/Scope.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "combat/components/Runes.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "core/scenes/SceneLoader.h"
#include "core/time/ITimestampProvider.h"
#include "meta/model/loadout/LoadoutProviders.h"
#include "platform/ads/IAdmonService.h"
#include "platform/ads/IInterstitialGate.h"
#include "platform/attribution/IAttributionService.h"
#include "quests/tracking/IEnemyKillStatService.h"
#include "shop/offers/RevivalOffers.h"

#include <algorithm>
#include <cmath>

namespace vg {

const std::vector<ItemEffect>& MockEvolutionMultiplierService::GetEvolutionEffects() {
    // The two divisors differ: the default settings give a health effect of 20 / 100 = 0.2 and a
    // damage effect of 10 / 10 = 1. A setting of zero or less adds no effect at all.
    std::vector<ItemEffect>& effects = _evolutionEffects;
    effects.clear();
    if (_settings.healthAddition > 0)
        effects.push_back({StatType::MaxHealth, EffectType::Add, _settings.healthAddition / 100});
    if (_settings.damageAddition > 0)
        effects.push_back({StatType::Damage, EffectType::Add, _settings.damageAddition / 10});
    return effects;
}

// Shared by the major upgrades and the unlocked items, so both work from the same steps. The
// pointers lead into the table's rows and hold only while those rows stay in place.
std::vector<const std::string*> MockEvolutionMultiplierService::CountedMajorIds() const {
    std::vector<const std::string*> ids;
    if (!_tables || !_majors) return ids;
    for (const EvolutionConfig& row : _tables->evolutionConfigsV2) {
        // The size is compared as an int so that a negative count stops at once instead of turning
        // into a huge unsigned number.
        if (static_cast<int>(ids.size()) >= _settings.startingItemUpgradeCount) break;
        // Free steps are passed over without being counted, but a priced step with an empty id
        // does use up one of the count. With a count of 2 and priced ids "", "a", "b", the result
        // is "" and "a", and the callers then skip the empty one.
        if (row.requiredCoins > 0) ids.push_back(&row.majorUniqueId);
    }
    return ids;
}

const std::vector<ItemEffect>& MockEvolutionMultiplierService::GetMajorUpgradeEffects() {
    std::vector<ItemEffect>& effects = _majorEffects;
    effects.clear();
    // Without a majors table the id list is empty, so _majors is not dereferenced when null.
    // Effects are appended in track order, and repeats are kept.
    for (const std::string* id : CountedMajorIds())
        if (!id->empty()) std::ranges::copy(_majors->GetEffects(*id), std::back_inserter(effects));
    return effects;
}

const std::vector<std::string>& MockEvolutionMultiplierService::GetUnlockedItems() {
    std::vector<std::string>& items = _unlockedItems;
    items.clear();
    // Two upgrades may unlock the same item; it is listed once, at the place where it first
    // appeared.
    for (const std::string* id : CountedMajorIds())
        if (!id->empty())
            for (const std::string& item : _majors->GetUnlockedItems(*id))
                if (std::ranges::count(items, item) == 0) items.push_back(item);
    return items;
}

// Spreads the rivals evenly below a ceiling that lies above both of the player's scores. With the
// defaults, top is 400 * 6 / 5 = 480 and step is 530, so the 30 scores run from 30 * 530 / 31,
// rounded to 513, down to 530 / 31, rounded to 17. The numerator falls with i, which gives the
// best-first order that the board relies on.
std::vector<int> MockRushArenaRunResultProvider::RivalScores() const {
    const int n = std::max(0, _settings.rivalCount);
    const int top = std::max(_settings.oldScore, _settings.newScore) * 6 / 5;
    // The added 50 keeps a spread even when both scores are 0: 30 rivals then range from 48 down
    // to 2.
    const int step = top + 50;
    std::vector<int> scores;
    for (int i = 0; i < n; ++i) {
        // The default rounding mode rounds half to even.
        const double even = static_cast<double>(n - i) * step / (n + 1);
        // With many rivals and low scores the last shares would round to 0, so they are raised to
        // 1, and equal scores can occur.
        scores.push_back(std::max(1, static_cast<int>(std::nearbyint(even))));
    }
    return scores;
}

// Merges the player's row into the sorted rivals. There are as many ranks as rivals plus one, and
// the player's rank is always among them, so exactly one row is local.
const std::vector<RushArenaLeaderboardViewItemData>& MockRushArenaRunResultProvider::GetRunBoardRows() const {
    _rows.clear();
    if (!_settings.hasResult) return _rows;
    const std::vector<int> rivals = RivalScores();
    // Only strictly better rivals count, so the player stands above a rival with the same score.
    // With the defaults, 7 rivals beat 400 and the player is ranked 8.
    const int localRank =
        1 + static_cast<int>(std::ranges::count_if(rivals, [this](int score) { return score > _settings.newScore; }));
    // Index of the next rival to place. It does not move on the player's row, so from there on it
    // trails the rank by two: rank 9 after a local rank of 8 shows rivals[7], named "Rival 8".
    std::size_t next = 0;
    for (int rank = 1; rank <= static_cast<int>(rivals.size()) + 1; ++rank) {
        if (rank == localRank) {
            _rows.push_back({.rank = rank, .isLocal = true, .username = "You", .score = _settings.newScore});
        } else {
            _rows.push_back({.rank = rank, .username = "Rival " + std::to_string(next + 1), .score = rivals[next]});
            ++next;
        }
    }
    return _rows;
}

std::optional<RushArenaLeaderboardViewItemData> MockRushArenaRunResultProvider::GetPreRunRow() const {
    if (!_settings.hasOldScore) return std::nullopt;
    // An override of 1 or more is used as it is, without a check against the number of rivals.
    // Otherwise the old score is ranked against the same rivals as the new one; the default 210
    // has 18 rivals above it and gives rank 19.
    int rank = _settings.oldRankOverride;
    if (rank < 1) {
        const std::vector<int> rivals = RivalScores();
        rank = 1 + static_cast<int>(
                       std::ranges::count_if(rivals, [this](int score) { return score > _settings.oldScore; }));
    }
    return RushArenaLeaderboardViewItemData{
        .rank = rank, .isLocal = true, .username = "You", .score = _settings.oldScore};
}

// The retry succeeds by changing the settings: afterwards the failure flag is down and a result is
// ready, so GetRunBoardRows fills the board even if hasResult was false before. The scores stay as
// they were.
Task<bool> MockRushArenaRunResultProvider::RetrySubmitScoreAsync() {
    _settings.submitFails = false;
    _settings.hasResult = true;
    co_return true;
}

namespace {

struct MockEnemyKillStatService final : IEnemyKillStatService {
    void AddKills(std::string_view, int) override {}
};

struct MockAttributionGameService final : IAttributionGameService {
    void LogChapterComplete(int) override {}
};

// Every request ends with false, whatever the placement.
struct MockInterstitialGate final : IInterstitialGate {
    Task<bool> TryShowInterstitialAsync(InterstitialPlacement) override { co_return false; }
};

/// A rewarded ad is always ready and always pays.
struct MockAdmonService final : IAdmonService {
    bool IsRewardedReady() const override { return true; }
    Task<RewardedAdResult> ShowRewardedWithAdFreeAsync(std::string) override {
        co_return RewardedAdResult{.rewarded = true, .adFree = false};
    }
};

struct MockEquipmentService final : IEquipmentEffectsProvider {
    const std::vector<ItemEffect>& GetEquipmentEffects() const override { return none; }
    const std::vector<ItemEffect>& GetCustomEquippedEffects() const override { return none; }
    std::vector<EquippedGameItem> GetEquippedItems() const override { return {}; }
    std::vector<std::string> GetGrantedItems() const override { return {}; }
    // A member because two getters return references to it; a local vector would be gone by the
    // time the caller read it. It must stay empty.
    std::vector<ItemEffect> none;
};

/// No rune does anything: the decorations write the values that leave a run as it is.
struct MockRuneService final : IRuneEffectsProvider, IRuneStatService {
    std::vector<ItemEffect> GetRuneEffects() const override { return {}; }
    std::vector<SkillRarityPercentage> GetSkillRarityPercentages() const override { return {}; }
    std::vector<SkillTypePercentage> GetSkillTypePercentages() const override { return {}; }
    std::vector<std::string> GetGrantedItems() const override { return {}; }
    bool ForceFirstSelectionLegendary() const override { return false; }
    int ConsecutiveLowRarityThreshold() const override { return 0; }

    // Each Decorate method assigns its fields outright instead of skipping them, so values already
    // in the component do not survive. Multipliers get 1, since 0 would wipe out whatever they
    // scale, while additions and counts get 0.
    void DecorateIronRuneComponent(IronRuneComponent& iron) const override {
        iron.fullHpRevive = false;
        iron.damageIncreasePerDeath = 0;
        iron.bargainDamagePerStack = 0;
        iron.xpMultiplier = 1;
        iron.ankhReviveCount = 0;
        iron.ankhRandomReviveChance = 0.5f;
        iron.runeDamageReduction = 0;
        iron.dodgeStatReductionScale = 0;
        iron.bargainBossChanceMultiplier = 1;
        iron.bargainWaveEndChanceMultiplier = 1;
        iron.bargainAlwaysAfterBoss = false;
    }
    void DecorateCoreRuneComponent(CoreRuneComponent& core) const override {
        core.poisonWeakenDamageReduction = 0;
        core.burnTickRateMultiplier = 1;
        core.freezeDurationMultiplier = 1;
        core.meteorRotDurationMultiplier = 1;
        core.meteorCometChance = 0;
        core.shockedEnemyDamageAddition = 0;
        core.shockedEnemyDamageIncreaseDuration = 0;
    }
    void DecoratePhaseRuneComponent(PhaseRuneComponent& phase) const override {
        // Pointers let one loop clear the float fields. A float added to the component later keeps
        // its old value unless it is listed here too.
        for (float* field : {&phase.lightningStrikeOnDamageChance, &phase.lightningStrikeTimerInterval,
                             &phase.lightningStrikeChainTriggerChance, &phase.meteorStrikeOnDamageChance,
                             &phase.meteorStrikeTimerInterval, &phase.meteorStrikeCascadeChance,
                             &phase.meteorStrikeCascadeDelayMin, &phase.meteorStrikeCascadeDelayMax})
            *field = 0;
        // Cleared apart from the loop, whose list takes only pointers to float.
        phase.meteorStrikeCascadeCount = 0;
    }
    void DecoratePrimalRuneComponent(PrimalRuneComponent& primal) const override {
        for (float* field :
             {&primal.weaponDamagePerSkill, &primal.elementalDamagePerSkill, &primal.critDamagePerSkill,
              &primal.aoeDamagePerSkill, &primal.orbitalDamagePerEntity, &primal.hpEffectivenessBonus,
              &primal.meatFrenzyDamageMultiplier, &primal.meatFrenzyDuration, &primal.inflictedElementDamageAddition,
              &primal.diagonalShotDamageBonus, &primal.distanceDamageMaxBonus, &primal.distanceDamageMaxDistance,
              &primal.elementalCritChance, &primal.extraDiagonalShotChance, &primal.diagonalShotAngle,
              &primal.aoeCrowdDamagePerEnemy, &primal.aoeCrowdDamageMaxBonus})
            *field = 0;
        // The remaining fields are counts and flags, which the float loop above cannot hold.
        primal.extraBoxMeatCount = 0;
        primal.orbitalCountBonus = 0;
        primal.reverseOrbitalAlwaysActive = false;
        primal.areaAppliesToAoeDamage = false;
    }
};

/// The device's own clock, trusted.
struct MockTimestampProvider final : ITimestampProvider {
    struct Deps {
        IDeviceClock& clock;
    } deps;
    explicit MockTimestampProvider(Deps given) : deps(given) {}
    DateTime GetUtcNow() override { return deps.clock.UtcNow(); }
    // Always holds a value, so callers never take their path for an unknown time.
    std::optional<DateTime> TryGetUtcNow() override { return deps.clock.UtcNow(); }
};

// A coroutine of its own, because Purchase must hand a task to the scope in order to return a
// Future.
Task<bool> NotBought() { co_return false; }

/// Never offered; a purchase is refused at once.
struct MockRevivalPackProvider final : IRevivalPackProvider {
    // The scope runs the refused purchase, so it must outlive this provider.
    struct Deps {
        TaskScope& tasks;
    } deps;
    explicit MockRevivalPackProvider(Deps given) : deps(given) {}
    bool IsEnabled() const override { return false; }
    int MinLevel() const override { return 10; }
    int CoinRewardAmount() const override { return 0; }
    std::string GetPrice() const override { return "---"; }
    Future<bool> Purchase() override { return deps.tasks.Spawn(NotBought()); }
};

} // namespace

bool HasMenuScope(Scope& battle) {
    const SceneLoader* scenes = battle.TryGet<SceneLoader>();
    // A scene loader alone is not enough; the main menu must also be registered with it. Without a
    // loader the answer is false.
    return scenes && scenes->IsRegistered(SceneIndex::MainMenu);
}

void InstallStandaloneServices(Scope& battle) {
    battle
        .AddMade<MockEvolutionMultiplierService>([](Resolver& resolver) {
            // Both tables are looked up with TryGet because the service accepts null for either.
            // The default settings count 0 major steps, so even with both tables present this
            // instance grants no major upgrades.
            return std::make_unique<MockEvolutionMultiplierService>(MockEvolutionMultiplierService::Settings{},
                                                                    resolver.TryGet<SheetDatabase>(),
                                                                    resolver.TryGet<MajorUpgradeEffectsSO>());
        })
        .As<IEvolutionMultiplierService>();
    battle.Add<MockRushArenaRunResultProvider>().As<IRushArenaRunResultProvider>();
    battle.Add<MockAnalyticsService>().As<IAnalyticsService>();
    battle.Add<MockAdmonService>().As<IAdmonService>();
    battle.Add<MockInterstitialGate>().As<IInterstitialGate>();
    battle.Add<MockEquipmentService>().As<IEquipmentEffectsProvider>();
    // One object answers for both interfaces.
    battle.Add<MockRuneService>().As<IRuneEffectsProvider, IRuneStatService>();
    battle.Add<MockAttributionGameService>().As<IAttributionGameService>();
    battle.Add<MockEnemyKillStatService>().As<IEnemyKillStatService>();
    battle.Add<MockTimestampProvider>().As<ITimestampProvider>();
    battle.Add<MockRevivalPackProvider>().As<IRevivalPackProvider>();
    battle.Add<MockPiggyBankBannerProvider>().As<IPiggyBankBannerProvider>();
}

} // namespace vg
