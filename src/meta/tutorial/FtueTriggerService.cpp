#include "meta/tutorial/FtueTriggerService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/remote/RemoteConfig.h"
#include "data/player/FtueDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/tutorial/IFTUEService.h"

#include <algorithm>
#include <limits>

namespace vg {
namespace {

using enum FtueTriggerId;
using StringUtils::EqualsIgnoreCase;

/// Where the tutorial's record keeps a trigger that has no provider.
struct SeenFlag {
    FtueTriggerId trigger;
    bool (IFTUEService::*isSeen)() const;
    void (IFTUEService::*mark)();
    /// The answer comes from elsewhere in the save, and marking it stores nothing.
    bool derived = false;
};

constexpr SeenFlag SeenFlags[] = {
    {EvolutionUnlock, &IFTUEService::HasSeenEvolutionIntro, &IFTUEService::MarkEvolutionIntroSeen, true},
    {ShopUnlock, &IFTUEService::HasSeenShopIntro, &IFTUEService::MarkShopIntroSeen},
    {EquipmentUnlock, &IFTUEService::HasSeenEquipmentIntro, &IFTUEService::MarkEquipmentIntroSeen},
    {PatrolUnlock, &IFTUEService::HasSeenPatrolIntro, &IFTUEService::MarkPatrolIntroSeen},
    {QuickEarnUnlock, &IFTUEService::HasSeenQuickEarnIntro, &IFTUEService::MarkQuickEarnIntroSeen},
    {SevenDayChallengeUnlock, &IFTUEService::HasSeenSevenDayChallengeIntro,
     &IFTUEService::MarkSevenDayChallengeIntroSeen},
    {QuestsUnlock, &IFTUEService::HasSeenQuestsIntro, &IFTUEService::MarkQuestsIntroSeen},
    {TrialUnlock, &IFTUEService::HasSeenTrialIntro, &IFTUEService::MarkTrialIntroSeen},
};

const SeenFlag* FindFlag(FtueTriggerId trigger) {
    const auto flag = std::ranges::find(SeenFlags, trigger, &SeenFlag::trigger);
    return flag == std::end(SeenFlags) ? nullptr : flag;
}

std::optional<FtueTriggerId> ParseTrigger(std::string_view name) {
    for (const FtueTriggerId trigger : EnumValues<FtueTriggerId>)
        if (EqualsIgnoreCase(name, EnumName(trigger))) return trigger;
    return std::nullopt;
}

} // namespace

void FtueTriggerService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _rows.clear();
    for (const FtueTriggerConfig& entry : remoteConfig.ftueConfig.entries) {
        const Outcome outcome = EqualsIgnoreCase(entry.outcomeCondition, "Win")      ? Outcome::Win
                                : EqualsIgnoreCase(entry.outcomeCondition, "Defeat") ? Outcome::Defeat
                                                                                     : Outcome::Never;
        if (const auto trigger = ParseTrigger(entry.triggerId))
            _rows.push_back({*trigger, entry.triggerLevel, outcome, entry.isActive});
    }
}

FtueTriggerService::Due FtueTriggerService::Evaluate() {
    _lastDue.clear();
    if (!_deps.tutorial.HasSeenGameIntroduction()) return {};
    RefreshUnlocks();

    Due due;
    for (const Row& row : _rows)
        if (row.isActive && IsMet(row) && !IsSeen(row.trigger)) due.rows.insert(row.trigger);
    _lastDue = due.rows;
    for (const ICustomUnlockProvider* provider : _deps.providers)
        if (provider->IsUnlocked() && !IsSeen(provider->TriggerId())) due.provided.push_back(provider->TriggerId());

    if (due.rows.contains(ShopUnlock) && !_deps.tutorial.HasGivenShopKey()) {
        _deps.inventory.AddBasicKeys(1);
        _deps.tutorial.MarkShopKeyGiven();
    }
    return due;
}

void FtueTriggerService::OnGameReady() {
    RefreshUnlocks();
    if (_deps.record.WasReadAsSaved()) return;
    RebuildRecord();
    _deps.record.EndRebuild();
}

// A record that this start found missing, damaged or only as its previous copy would lead a returning player through
// the tours again, and give their gifts again: the shop's key and the pistol of its first chest, the patrol's claim,
// the hero's shards. The player's record tells how far they have played, and every trigger that their progress has
// met counts as shown, the last battle's among them: a tour that a lost record leaves out costs a player less than a
// gift paid again at every start. A new player has met none, and is led in as before.
void FtueTriggerService::RebuildRecord() {
    const auto passed = [this](const Row& row) { return row.isActive && IsMet(row); };
    const bool returning = std::ranges::any_of(_rows, passed);
    if (!returning) return;

    int rebuilt = 0;
    const auto rebuild = [&](FtueTriggerId trigger) {
        const SeenFlag* flag = FindFlag(trigger);
        if (IsSeen(trigger) || (!HasProvider(trigger) && (!flag || flag->derived))) return;
        MarkSeen(trigger);
        ++rebuilt;
    };
    for (const Row& row : _rows)
        if (passed(row)) rebuild(row.trigger);
    // A provider's feature that is open now counts as shown: its rule can't say since when it has been.
    for (const ICustomUnlockProvider* provider : _deps.providers)
        if (provider->IsUnlocked()) rebuild(provider->TriggerId());
    if (IsSeen(ShopUnlock)) _deps.tutorial.MarkShopKeyGiven();
    if (IsSeen(HeroUnlock)) _deps.tutorial.MarkHeroShardGiven();
    const PlayerData& player = _deps.player.GetData();
    GameLogger::LogWarning("FTUE",
                           "[FtueTrigger] The tutorial's record was not read as saved: rebuilt {0} step(s) as done, "
                           "from chapter {1} reached and {2} played",
                           rebuilt, player.level, player.maxPlayedLevel);
}

std::optional<int> FtueTriggerService::TryGetUnlockLevel(FtueTriggerId trigger) const {
    const Row* row = FindActiveRow(trigger);
    if (!row || IsMet(*row) || IsSeen(trigger)) return std::nullopt;
    return row->UnlockLevel();
}

int FtueTriggerService::GetUnlockLevel(FtueTriggerId trigger) const {
    const Row* row = FindActiveRow(trigger);
    return row ? row->UnlockLevel() : std::numeric_limits<int>::max();
}

bool FtueTriggerService::IsSeen(FtueTriggerId trigger) const {
    if (HasProvider(trigger)) return _deps.tutorial.HasSeenTrigger(EnumName(trigger));
    const SeenFlag* flag = FindFlag(trigger);
    return !flag || (_deps.tutorial.*flag->isSeen)();
}

void FtueTriggerService::MarkSeen(FtueTriggerId trigger) {
    if (HasProvider(trigger)) return _deps.tutorial.MarkTriggerSeen(EnumName(trigger));
    if (const SeenFlag* flag = FindFlag(trigger); flag) (_deps.tutorial.*flag->mark)();
}

void FtueTriggerService::RefreshUnlocks() {
    const auto set = [this](FtueTriggerId trigger, bool unlocked) {
        if (unlocked)
            _unlocked.insert(trigger);
        else
            _unlocked.erase(trigger);
    };
    for (const Row& row : _rows) set(row.trigger, row.isActive && IsMet(row));
    for (const ICustomUnlockProvider* provider : _deps.providers) set(provider->TriggerId(), provider->IsUnlocked());
}

bool FtueTriggerService::IsMet(const Row& row) const {
    const PlayerData& player = _deps.player.GetData();
    if (row.outcome == Outcome::Win) return row.level < player.level;
    return row.outcome == Outcome::Defeat && row.level <= player.maxPlayedLevel;
}

const FtueTriggerService::Row* FtueTriggerService::FindActiveRow(FtueTriggerId trigger) const {
    const auto row =
        std::ranges::find_if(_rows, [trigger](const Row& row) { return row.isActive && row.trigger == trigger; });
    return row == _rows.end() ? nullptr : &*row;
}

bool FtueTriggerService::HasProvider(FtueTriggerId trigger) const {
    return std::ranges::any_of(_deps.providers,
                               [trigger](const auto* provider) { return provider->TriggerId() == trigger; });
}

int FtueTriggerService::Row::UnlockLevel() const {
    return outcome == Outcome::Win && level < std::numeric_limits<int>::max() ? level + 1 : level;
}

} // namespace vg
