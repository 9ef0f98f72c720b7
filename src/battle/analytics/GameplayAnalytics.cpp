/*
 * Turns what happens in a battle into analytics events. The start of a game stores the hero's
 * stats as a baseline, which the wave and end events report beside the stats of the moment. A
 * reported wave end counts from the last one sent and then moves that mark, while the end of the
 * game counts from zero. For choices, showing an offer stores its contents and the time, and the
 * selection reads them back. Several events are dropped when the battle entities they read are
 * absent.
 */
#include "battle/analytics/GameplayAnalytics.h"

#include "base/log/GameLogger.h"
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
/// Room for the longest item id.
constexpr std::size_t ItemIdRoom = 40;

/// Onto a list joined by commas, unless it is empty or there already.
void AddDistinct(std::string& list, std::string_view value) {
    if (value.empty()) return;
    // Compares whole entries, not substrings: with "a,bb" in the list, "b" matches neither entry
    // and is appended.
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t end = std::min(rest.find(','), rest.size());
        if (rest.substr(0, end) == value) return;
        // The last entry has no comma after it, so the step is cut to what remains; removing more
        // than that from a view is undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!list.empty()) list += ',';
    list += value;
}

/// Gear by quality (normal, good, rare, better), then scrolls.
std::string CalculateRewardsString(const std::vector<Reward>& rewards) {
    // Quality 0 is left out and those above 4 share the last slot. Two pieces of quality 1, one of
    // quality 5 and 3 scrolls give "2,0,0,1,3".
    int gear[4] = {};
    int scrolls = 0;
    for (const Reward& reward : rewards) {
        const int quality = static_cast<int>(ToBaseRarity(reward.rarity));
        if (reward.kind == RewardKind::Equipment && quality > 0) ++gear[std::min(quality, 4) - 1];
        if (reward.kind == RewardKind::Scroll) scrolls = SaturatingAdd(scrolls, reward.amount);
    }
    return fmt::format("{0},{1},{2},{3},{4}", gear[0], gear[1], gear[2], gear[3], scrolls);
}

// Reports the differences between two sets of counts; a default `since` makes them the totals of
// the run.
void WritePickupsUsed(AnalyticsEventBuffer& event, const GameplayAnalytics::Counts& now,
                      const GameplayAnalytics::Counts& since) {
    fmt::format_to(std::back_inserter(event.Text("box_magnet_bomb_meat_used")), "{},{},{},{}",
                   now.boxesBroken - since.boxesBroken, now.magnetsUsed - since.magnetsUsed,
                   now.bombsUsed - since.bombsUsed, now.meatsUsed - since.meatsUsed);
}

} // namespace

GameplayAnalytics::GameplayAnalytics(Deps deps) : _deps(deps) {
    // A level-up's choice is noted in the middle of the fight, into room made now.
    _offeredItems.resize(ReportedOffers);
    // Assigning an id later reuses this room as long as the id fits; a longer one still works, but
    // allocates.
    for (std::string& id : _offeredItems) id.reserve(ItemIdRoom);
    _offeredQuality.reserve(ItemIdRoom);
}

// Needs a living hero entity with health, damage and fire rate, so callers check `_hero` first.
// The reroll component may be missing, which counts as no rerolls.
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

// Where there is no progress to read, both values are -1, so an event can still be sent outside a
// wave.
AnalyticsParameters GameplayAnalytics::Place() const {
    const auto* progress = _progress.Single();
    return {{"chapter", progress ? progress->chapterIndex : -1}, {"wave", progress ? progress->currentWaveNumber : -1}};
}

// The values are matched by position, so their order must follow the fields of `Counts`.
GameplayAnalytics::Counts GameplayAnalytics::Counts::Of(const GameDataComponent& totals) {
    return {totals.coinsCollected, totals.totalDamageDealt, totals.boxesBroken,      totals.magnetsUsed,
            totals.bombsUsed,      totals.meatsUsed,        totals.heroSkillUseCount};
}

// Coins and damage are counted from `since`, whereas kills are the running total of the game.
// Expects a hero, as `CurrentStats` does.
void GameplayAnalytics::WritePerformance(AnalyticsEventBuffer& event, const Counts& since) const {
    const HeroStats now = CurrentStats();
    const float health = _deps.world.Get<HealthStatComponent>(_hero.First()).current;
    event.Add("coins_won", Totals().coinsCollected - since.coinsCollected);
    event.Add("kills", Totals().totalKillCount);
    // Pairs of the baseline and the present value: damage, maximum health, then fire rate, which
    // alone is rounded here.
    fmt::format_to(std::back_inserter(event.Text("player_stats")), "{0},{1},{2},{3},{4},{5}", _initial.damage,
                   now.damage, _initial.maxHp, now.maxHp, RoundToInt(_initial.fireRate), RoundToInt(now.fireRate));
    // Rounded up, so a sliver of health doesn't read as none: 0.004 is reported as 1, and 0 stays
    // 0.
    event.Add("percent_hp_left", CeilToInt(Clamp01(health) * 100));
    event.Add("total_damage", Totals().totalDamageDealt - since.totalDamageDealt);
}

// Must run before the wave and end events, since it sets the baseline for their stats and for the
// rerolls used. In a restored game the baseline is the hero as resumed, not as first started.
void GameplayAnalytics::LogGameStart() {
    if (_hero.IsEmpty()) return;
    _initial = CurrentStats();
    // Stays 0 for a fresh game. A restored one whose wave group is 0 is still sent as
    // "resumegame", but with the "initial" names and without a wave.
    const int resumeWave = _deps.session.isRestored ? _deps.session.waveGroup : 0;

    AnalyticsParameters event = RunIdentity(_deps.session, _deps.mode);
    const auto hero = _deps.selectedHero.GetSelectedHero();
    // A hero preview reports its hero even while the hero feature is locked.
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

// A wave group may span several rows, so ids are gathered over all that match and repeats are
// listed once.
void GameplayAnalytics::WriteEnemiesOf(AnalyticsEventBuffer& event, int wave) const {
    // One parameter at a time: a text of the buffer lasts only until the next is added.
    const auto write = [&](std::string_view key, auto&& eachId) {
        std::string& list = event.Text(key);
        for (const WaveConfig& row : _deps.waves.Rows())
            if (row.waveGroup == wave) eachId(row, [&list](std::string_view id) { AddDistinct(list, id); });
    };
    write("enemy_ids", [](const WaveConfig& row, auto add) { add(row.enemyId); });
    write("elite_ids", [](const WaveConfig& row, auto add) { add(row.eliteId); });
    write("elite_loots", [](const WaveConfig& row, auto add) {
        // One row's loot is itself a comma list, so it is split and trimmed before the check for
        // repeats: rows "a, b" and "b,c" give "a,b,c".
        for (std::string_view rest = row.eliteLoots;;) {
            const std::size_t comma = rest.find(',');
            add(StringUtils::Trim(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    });
}

// Pairs a wave's start with its end through the stored start times; an end without a stored start
// is ignored.
void GameplayAnalytics::LogWave(WaveEventType type, int wave) {
    if (_progress.IsEmpty() || _experience.IsEmpty()) return;
    if (type == WaveEventType::Start) {
        // A fresh run's first group has no start on record, so that its end goes unreported.
        if (!std::exchange(_hasSeenWaveStart, true) && !_deps.session.isRestored) return;
        _waveStartElapsedTimes[wave] = Elapsed();
        return;
    }
    if (!_waveStartElapsedTimes.contains(wave)) return;
    const float startTime = _waveStartElapsedTimes[wave];
    // Erased before the hero check, so a repeated end of the same wave is not reported twice. If
    // the hero is gone, the mark in `_lastSent` stays, and the next event sent covers this wave's
    // counts too.
    _waveStartElapsedTimes.erase(wave);
    if (_hero.IsEmpty()) return;

    AnalyticsEventBuffer& event = _waveEvent;
    WriteRunIdentity(event, _deps.session, _deps.mode);
    event.Add("wave", wave);
    event.Add("ig_level", InRunLevel());
    event.Add("start_time", FloorToInt(startTime));
    event.Add("end_time", FloorToInt(Elapsed()));
    WriteEnemiesOf(event, wave);
    WritePerformance(event, _lastSent);
    const Counts now = Counts::Of(Totals());
    WritePickupsUsed(event, now, _lastSent);
    if (_deps.heroFeature.IsUnlocked())
        event.Add("hero_skill_used", now.heroSkillUseCount - _lastSent.heroSkillUseCount);

    // Moved only after the differences are written; any earlier and they would all be 0. With 120
    // coins at the last event and 150 now, this one reports 30 and the next counts from 150.
    _lastSent = now;
    _deps.analytics.LogBufferedEvent("endwave", event);
}

// Leaving once all waves are complete isn't reported as an end of the game.
void GameplayAnalytics::LogGameEnd(std::string_view type) {
    const auto* progress = _progress.Single();
    if (!progress || _experience.IsEmpty() || _hero.IsEmpty() || (progress->allWavesComplete && type == "leave"))
        return;

    const auto* revivals = _deps.world.Find<RevivalComponent>(_hero.First());
    AnalyticsEventBuffer event;
    const AnalyticsParameter kind{"type", type};
    WriteRunIdentity(event, _deps.session, _deps.mode, {&kind, 1});
    event.Add("duration", Elapsed());
    event.Add("wave", progress->currentWaveNumber);
    event.Add("ig_level", InRunLevel());
    // An empty `since` makes coins and damage cover the whole game rather than the last wave.
    WritePerformance(event, {});
    event.Add("rerolls_available", _initial.rerolls);
    // With 3 rerolls at the start and 1 now, 2 are reported as used.
    event.Add("rerolls_used", _initial.rerolls - CurrentStats().rerolls);
    event.Add("revivals_used_rv", revivals ? revivals->revivalCount : 0);
    WritePickupsUsed(event, Counts::Of(Totals()), {});
    // A win is reported before its chests are paid, and a run without chests has nothing to count.
    if (!_deps.session.chestRewards.empty()) event.Add("rewards", CalculateRewardsString(_deps.session.chestRewards));
    _deps.analytics.LogBufferedEvent("endgame", event);
    if (type == "win") _deps.attribution.LogChapterComplete(progress->chapterIndex);
}

// Takes the start time away as it reads it, so call it once for a choice: shown at 12.0 and chosen
// at 15.5 gives a duration of 3.5, and a second call would give 0.
AnalyticsParameters GameplayAnalytics::ChoiceHeader() {
    const float now = _deps.scheduler.UnscaledTime();
    AnalyticsParameters header{{"game_id", _deps.session.gameId}};
    Append(header, Place());
    Append(header, {{"ig_level", InRunLevel()},
                    {"duration", now - std::exchange(_choiceStartTime, std::nullopt).value_or(now)}});
    return header;
}

// Ids are copied, so the items needn't outlive the call. The first item's quality stands for the
// whole offer, and an empty offer sets the count to 0, which makes a following selection do
// nothing.
void GameplayAnalytics::OnItemsSuggested(std::span<const Item* const> items) {
    _offeredQuality.assign(items.empty() ? std::string_view() : std::string_view(items.front()->quality));
    _offeredCount = 0;
    for (const Item* item : items.first(std::min(items.size(), ReportedOffers)))
        _offeredItems[_offeredCount++].assign(item->id);
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnItemSelected(std::string_view itemId) {
    if (_offeredCount == 0) return;
    if (_progress.IsEmpty() || _experience.IsEmpty()) {
        // The choice goes unreported, so its start time is dropped too and can't be taken for that
        // of a later one.
        _choiceStartTime.reset();
        return;
    }
    AnalyticsParameters event{{"rarity", _offeredQuality}};
    Append(event, ChoiceHeader());
    // An offer without an id keeps its place: the next offer is still numbered by where it stood.
    for (int place = 1; const std::string& id : std::span(_offeredItems).first(_offeredCount)) {
        if (!id.empty()) event.emplace_back(fmt::format("item_{}", place), id);
        ++place;
    }
    event.emplace_back("item_selected", itemId);
    _deps.analytics.LogEvent("item_select_view", std::move(event));
}

// A reroll is logged as the selection that closes the present offer. The timer restarts
// afterwards, because logging consumes the old start time and needs it for the duration.
void GameplayAnalytics::OnReroll(bool isAdReroll) {
    OnItemSelected(isAdReroll ? "ad_reroll" : "reroll");
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnBargainPopupShown(std::span<const BargainPair> pairs) {
    _offeredBargains.assign(pairs.begin(), pairs.end());
    _choiceStartTime = _deps.scheduler.UnscaledTime();
}

void GameplayAnalytics::OnBargainSelected(const std::optional<BargainPair>& selected) {
    // The stored offer is emptied below, so a second selection for the same popup stops here.
    if (_offeredBargains.empty() || _progress.IsEmpty()) return;
    std::vector<BargainPair> offered = std::exchange(_offeredBargains, {});
    // Pads with empty pairs or cuts to exactly three, so the event carries the same set of
    // parameters however many bargains were shown.
    offered.resize(ReportedOffers);
    const float now = _deps.scheduler.UnscaledTime();
    // Worked out before `ChoiceHeader`, which clears the start time; it serves the log line at the
    // end.
    const float duration = now - _choiceStartTime.value_or(now);

    AnalyticsParameters event = ChoiceHeader();
    for (int place = 1; const auto& [goodId, badId] : offered) {
        const auto row = std::ranges::find(_deps.tables.bargainConfigs, goodId, &BargainConfig::id);
        // A padded place has an empty quality, and an id absent from the table gives "unknown";
        // the row is read only after both checks.
        const std::string quality = goodId.empty()                             ? ""
                                    : row == _deps.tables.bargainConfigs.end() ? "unknown"
                                                                               : row->quality;
        Append(event, {{fmt::format("bargain_{0}_rarity", place), quality},
                       {fmt::format("bargain_good_{0}", place), goodId},
                       {fmt::format("bargain_bad_{0}", place), badId}});
        ++place;
    }
    // No selection means the popup was closed, and both ids then say so.
    const BargainPair chosen = selected.value_or(BargainPair{"closed", "closed"});
    Append(event, {{"bargain_good_selected", chosen.goodId}, {"bargain_bad_selected", chosen.badId}});
    _deps.analytics.LogEvent("bargain_select_view", std::move(event));
    GameLogger::Log("ANALYTICS", "[GameplayAnalytics] bargain_select_view - selected: {0}/{1}, duration: {2:.1f}s",
                    chosen.goodId, chosen.badId, duration);
}

void GameplayAnalytics::LogRiftDraw(std::string_view type, int itemCount, int coinCount,
                                    std::span<const std::string> itemIds) {
    AnalyticsParameters event{
        {"type", type}, {"game_id", _deps.session.gameId}, {"item_count", itemCount}, {"rift_coin_count", coinCount}};
    // Rounds the count down to a draw of 5, 3 or 1, so a count of 4 lists at most three ids. The
    // lower of this and the list's size is taken, as a span can't give more than it holds.
    const std::size_t drawn = itemCount >= 5 ? 5 : itemCount >= 3 ? 3 : 1;
    for (int place = 1; const std::string& id : itemIds.first(std::min(itemIds.size(), drawn)))
        event.emplace_back(fmt::format("item_{}", place++), id);
    _deps.analytics.LogEvent("rift_draw", std::move(event));
    GameLogger::Log("ANALYTICS", "[GameplayAnalytics] rift_draw logged - type: {0}, items: {1}, coins: {2}", type,
                    itemCount, coinCount);
}

// The payment isn't passed in: it is what the revival service allows at the moment of the call.
// Without a known time it is reported as "gem".
void GameplayAnalytics::LogRevival(std::string_view type) {
    if (_progress.IsEmpty()) return;
    const auto now = _deps.clock.TryGetUtcNow();
    const bool byAd = now && _deps.revival.CanReviveWithAd(*now);
    AnalyticsParameters event{
        {"game_id", _deps.session.gameId}, {"revival_type", byAd ? "rewarded_video" : "gem"}, {"type", type}};
    Append(event, Place());
    _deps.analytics.LogEvent("revival", std::move(event));
}

// Unlike a revival, this is sent even without wave progress, with -1 for chapter and wave.
void GameplayAnalytics::LogSwitch(std::string_view type) {
    AnalyticsParameters event{{"game_id", _deps.session.gameId}, {"type", type}};
    Append(event, Place());
    _deps.analytics.LogEvent("auto_play", std::move(event));
}

void GameplayAnalytics::LogCoinEarn(int amount, std::string_view source) {
    _deps.analytics.LogEarnEvent("coin", source, amount, _deps.session.gameId);
}

// Experience is reported under the fixed source "endgame", whereas coins name theirs through the
// caller.
void GameplayAnalytics::LogXpEarn(int amount) {
    _deps.analytics.LogEarnEvent("xp", "endgame", amount, _deps.session.gameId);
}

} // namespace vg
