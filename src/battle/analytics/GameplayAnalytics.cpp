#include "battle/analytics/GameplayAnalytics.h"

#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"
#include "battle/analytics/LoadoutReport.h"
#include "battle/analytics/RunIdentity.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/IRevivalService.h"
#include "combat/components/Damage.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "core/enums/BaseRarity.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/DynamicDifficultyDataRepo.h"
#include "engine/ecs/World.h"
#include "meta/model/items/ISelectedHeroProvider.h"
#include "meta/tutorial/UnlockProviders.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"

#include <fmt/core.h>

#include <algorithm>

namespace vg {
namespace {

constexpr std::size_t ReportedOffers = 3;

/// Onto a list joined by commas, unless it is empty or there already.
void AddDistinct(std::string& list, std::string_view value) {
    if (value.empty()) return;
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        if (rest.substr(0, end) == value) return;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!list.empty()) list += ',';
    list += value;
}

/// Gear by quality (normal, good, rare, better), then scrolls.
std::string CalculateRewardsString(const std::vector<Reward>& rewards) {
    int gear[4] = {};
    int scrolls = 0;
    for (const Reward& reward : rewards) {
        const int quality = static_cast<int>(ToBaseRarity(reward.rarity));
        if (reward.kind == RewardKind::Equipment && quality > 0) ++gear[std::min(quality, 4) - 1];
        if (reward.kind == RewardKind::Scroll) scrolls = SaturatingAdd(scrolls, reward.amount);
    }
    return fmt::format("{0},{1},{2},{3},{4}", gear[0], gear[1], gear[2], gear[3], scrolls);
}

AnalyticsParameter PickupsUsed(const GameDataComponent& now, const GameDataComponent& since) {
    return {"box_magnet_bomb_meat_used",
            fmt::format("{},{},{},{}", now.boxesBroken - since.boxesBroken, now.magnetsUsed - since.magnetsUsed,
                        now.bombsUsed - since.bombsUsed, now.meatsUsed - since.meatsUsed)};
}

} // namespace

GameplayAnalytics::HeroStats GameplayAnalytics::CurrentStats() const {
    const Entity hero = _hero.First();
    const auto* rerolls = _deps.world.Find<RerollComponent>(hero);
    return {_deps.world.Get<HealthStatComponent>(hero).effectiveMax,
            _deps.world.Get<DamageStatComponent>(hero).effective,
            _deps.world.Get<FireRateStatComponent>(hero).effective, rerolls ? rerolls->remainingRerolls : 0};
}

const GameDataComponent& GameplayAnalytics::Totals() const { return _deps.world.Get<GameDataComponent>(_hero.First()); }
float GameplayAnalytics::Elapsed() const { return _state.IsEmpty() ? 0 : _state.Single()->elapsedTime; }

int GameplayAnalytics::InRunLevel() const {
    return _experience.IsEmpty() ? 0 : GetInGameLevelFromXp(_deps.tables, _experience.Single()->xp);
}

AnalyticsParameters GameplayAnalytics::Place() const {
    const auto* progress = _progress.Single();
    return {{"chapter", progress ? progress->chapterIndex : -1}, {"wave", progress ? progress->currentWaveNumber : -1}};
}

AnalyticsParameters GameplayAnalytics::Performance(const GameDataComponent& since) const {
    const HeroStats now = CurrentStats();
    const float health = _deps.world.Get<HealthStatComponent>(_hero.First()).current;
    return {{"coins_won", Totals().coinsCollected - since.coinsCollected},
            {"kills", Totals().totalKillCount},
            {"player_stats", fmt::format("{0},{1},{2},{3},{4},{5}", _initial.damage, now.damage, _initial.maxHp,
                                         now.maxHp, RoundToInt(_initial.fireRate), RoundToInt(now.fireRate))},
            {"percent_hp_left", CeilToInt(Clamp01(health) * 100)},
            {"total_damage", Totals().totalDamageDealt - since.totalDamageDealt}};
}

void GameplayAnalytics::LogGameStart() {
    if (_hero.IsEmpty()) return;
    _initial = CurrentStats();
    const int resumeWave = _deps.session.isRestored ? _deps.session.waveGroup : 0;

    AnalyticsParameters event = RunIdentity(_deps.session, _deps.mode);
    const auto hero = _deps.selectedHero.GetSelectedHero();
    if (hero && (_deps.heroFeature.IsUnlocked() || _deps.mode.ModeType() == GameModeType::HeroPreview))
        Append(event,
               {{"hero_id", hero->id}, {"hero_levels", fmt::format("{0},{1}", hero->heroLevel, hero->starLevel)}});
    if (resumeWave < 1)
        Append(
            event,
            {{"initial_max_hp", _initial.maxHp}, {"initial_dmg", _initial.damage}, {"initial_fr", _initial.fireRate}});
    else
        Append(event,
               {{"resume_max_hp", _initial.maxHp}, {"resume_dmg", _initial.damage}, {"resume_fr", _initial.fireRate}});
    Append(event, DescribeLoadout(ReportedLoadout::OfPlayer(_deps.equipment, _deps.runes, _deps.tables)));
    const EnemyMultipliers enemies = _deps.mode.GetChapterMultipliers();
    Append(event, {{"dd_multiplier", _deps.difficulty.GetCoefficient()},
                   {"difficulty_multipliers", fmt::format("{},{}", enemies.health, enemies.damage)}});
    if (resumeWave >= 1) event.emplace_back("wave", resumeWave);
    _deps.analytics.LogEvent(_deps.session.isRestored ? "resumegame" : "startgame", std::move(event));
}

AnalyticsParameters GameplayAnalytics::EnemiesOf(int wave) const {
    std::string enemies, elites, loots;
    for (const WaveConfig& row : _deps.waves.Rows()) {
        if (row.waveGroup != wave) continue;
        AddDistinct(enemies, row.enemyId);
        AddDistinct(elites, row.eliteId);
        for (std::string_view rest = row.eliteLoots;;) {
            const std::size_t comma = rest.find(',');
            AddDistinct(loots, StringUtils::Trim(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return {{"enemy_ids", enemies}, {"elite_ids", elites}, {"elite_loots", loots}};
}

void GameplayAnalytics::LogWave(WaveEventType type, int wave) {
    if (type == WaveEventType::Start) _waveStartElapsedTimes[wave] = Elapsed();
    if (type == WaveEventType::Start || !_waveStartElapsedTimes.contains(wave) || _hero.IsEmpty()) return;

    AnalyticsParameters event = RunIdentity(_deps.session, _deps.mode);
    Append(event, {{"wave", wave},
                   {"ig_level", InRunLevel()},
                   {"start_time", FloorToInt(_waveStartElapsedTimes[wave])},
                   {"end_time", FloorToInt(Elapsed())}});
    Append(event, EnemiesOf(wave));
    Append(event, Performance(_lastSent));
    event.push_back(PickupsUsed(Totals(), _lastSent));
    if (_deps.heroFeature.IsUnlocked())
        event.emplace_back("hero_skill_used", Totals().heroSkillUseCount - _lastSent.heroSkillUseCount);

    _waveStartElapsedTimes.erase(wave);
    _lastSent = Totals();
    _deps.analytics.LogEvent("endwave", std::move(event));
}

void GameplayAnalytics::LogGameEnd(std::string_view type) {
    const auto* progress = _progress.Single();
    if (!progress || _hero.IsEmpty() || (progress->allWavesComplete && type == "leave")) return;

    const auto* revivals = _deps.world.Find<RevivalComponent>(_hero.First());
    AnalyticsParameters event = RunIdentity(_deps.session, _deps.mode, {{"type", type}});
    Append(event, {{"duration", Elapsed()}, {"wave", progress->currentWaveNumber}, {"ig_level", InRunLevel()}});
    Append(event, Performance({}));
    Append(event, {{"rerolls_available", _initial.rerolls},
                   {"rerolls_used", _initial.rerolls - CurrentStats().rerolls},
                   {"revivals_used_rv", revivals ? revivals->revivalCount : 0},
                   PickupsUsed(Totals(), {})});
    // A win is reported before its chests are paid, and a run without chests has nothing to count.
    if (!_deps.session.chestRewards.empty())
        event.emplace_back("rewards", CalculateRewardsString(_deps.session.chestRewards));
    _deps.analytics.LogEvent("endgame", std::move(event));
    if (type == "win") _deps.attribution.LogChapterComplete(progress->chapterIndex);
}

AnalyticsParameters GameplayAnalytics::ChoiceHeader() {
    const float now = _deps.scheduler.UnscaledTime();
    AnalyticsParameters header{{"game_id", _deps.session.gameId}};
    Append(header, Place());
    Append(header, {{"ig_level", InRunLevel()},
                    {"duration", now - std::exchange(_choiceStartTime, std::nullopt).value_or(now)}});
    return header;
}

void GameplayAnalytics::OnItemsSuggested(std::span<const Item* const> items) {
    _offeredQuality = items.empty() ? "" : items.front()->quality;
    _offeredItems.clear();
    for (const Item* item : items.first(std::min(items.size(), ReportedOffers))) _offeredItems.push_back(item->id);
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnItemSelected(std::string_view itemId) {
    if (_offeredItems.empty()) return;
    AnalyticsParameters event{{"rarity", _offeredQuality}};
    Append(event, ChoiceHeader());
    for (int place = 1; const std::string& id : _offeredItems) event.emplace_back(fmt::format("item_{}", place++), id);
    event.emplace_back("item_selected", itemId);
    _deps.analytics.LogEvent("item_select_view", std::move(event));
}

void GameplayAnalytics::OnReroll(bool isAdReroll) {
    OnItemSelected(isAdReroll ? "ad_reroll" : "reroll");
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnBargainPopupShown(std::span<const BargainPair> pairs) {
    _offeredBargains.assign(pairs.begin(), pairs.end());
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnBargainSelected(const std::optional<BargainPair>& selected) {
    if (_offeredBargains.empty()) return;
    std::vector<BargainPair> offered = std::exchange(_offeredBargains, {});
    offered.resize(ReportedOffers);

    AnalyticsParameters event = ChoiceHeader();
    for (int place = 1; const auto& [goodId, badId] : offered) {
        const auto row = std::ranges::find(_deps.tables.bargainConfigs, goodId, &BargainConfig::id);
        const std::string quality = goodId.empty()                             ? ""
                                    : row == _deps.tables.bargainConfigs.end() ? "unknown"
                                                                               : row->quality;
        Append(event, {{fmt::format("bargain_{0}_rarity", place), quality},
                       {fmt::format("bargain_good_{0}", place), goodId},
                       {fmt::format("bargain_bad_{0}", place), badId}});
        ++place;
    }
    const BargainPair chosen = selected.value_or(BargainPair{"closed", "closed"});
    Append(event, {{"bargain_good_selected", chosen.goodId}, {"bargain_bad_selected", chosen.badId}});
    _deps.analytics.LogEvent("bargain_select_view", std::move(event));
}

void GameplayAnalytics::LogRiftDraw(std::string_view type, int itemCount, int coinCount,
                                    std::span<const std::string> itemIds) {
    AnalyticsParameters event{
        {"type", type}, {"game_id", _deps.session.gameId}, {"item_count", itemCount}, {"rift_coin_count", coinCount}};
    const std::size_t drawn = itemCount >= 5 ? 5 : itemCount >= 3 ? 3 : 1;
    for (int place = 1; const std::string& id : itemIds.first(std::min(itemIds.size(), drawn)))
        event.emplace_back(fmt::format("item_{}", place++), id);
    _deps.analytics.LogEvent("rift_draw", std::move(event));
}

void GameplayAnalytics::LogRevival(std::string_view type) {
    const auto now = _deps.clock.TryGetUtcNow();
    const bool byAd = now && _deps.revival.CanReviveWithAd(*now);
    AnalyticsParameters event{
        {"game_id", _deps.session.gameId}, {"revival_type", byAd ? "rewarded_video" : "gem"}, {"type", type}};
    Append(event, Place());
    _deps.analytics.LogEvent("revival", std::move(event));
}

void GameplayAnalytics::LogSwitch(std::string_view type) {
    AnalyticsParameters event{{"game_id", _deps.session.gameId}, {"type", type}};
    Append(event, Place());
    _deps.analytics.LogEvent("auto_play", std::move(event));
}

void GameplayAnalytics::LogCoinEarn(int amount, std::string_view source) {
    _deps.analytics.LogEarnEvent("coin", source, amount, _deps.session.gameId);
}

void GameplayAnalytics::LogXpEarn(int amount) {
    _deps.analytics.LogEarnEvent("xp", "endgame", amount, _deps.session.gameId);
}

} // namespace vg
