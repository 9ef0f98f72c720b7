/*
 * Keeps the stored arena lineup usable, works out edits on a copy that the caller holds, and
 * stores an edit together with its upload. AssignHeroToPending and RemoveFromPending change only
 * the caller's copy. TryCommitLineupAsync writes the edit to the repo first, since the upload is
 * given the repos and not the lineup, and puts the old lineup back when the upload fails or runs
 * out of time. KeepLateCommit then settles an upload that answers after the limit. Each SetLineup
 * is followed by FlushPvpReduction.
 */
#include "pvp/arena/PvpLineupService.h"

#include "backend/cloud/CloudSyncService.h"
#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/player/ProfileDataRepo.h"
#include "data/player/SyncMetadataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/stats/CombatPowerService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PVP_ARENA";
constexpr std::string_view DefaultHero = "hero_joe";

} // namespace

// The set keeps pointers to the repos, so they must outlive it.
PvpCloudSaveSet::PvpCloudSaveSet(Deps deps)
    : _repos{&deps.pvp,    &deps.lineup,  &deps.heroes,   &deps.equipment, &deps.runes,    &deps.evolution,
             &deps.player, &deps.profile, &deps.metadata, &deps.arena,     &deps.inventory} {}

const std::vector<std::string>& PvpLineupService::GetLineup() const { return _deps.lineup.GetLineupHeroIds(); }

void PvpLineupService::EnsureLeader() {
    // The hero marked as selected becomes the fallback; with none selected it stays DefaultHero,
    // which the player may not own yet.
    std::string fallback(DefaultHero);
    for (const HeroData& hero : _deps.heroes.GetOwnedHeroes())
        if (hero.selected) fallback = hero.id;
    const auto& stored = _deps.lineup.GetLineupHeroIds();
    // Runs from the last slot down, so that a removal shifts only slots already checked. Slot 0 is
    // left to the leader's repair below.
    for (int slot = static_cast<int>(stored.size()) - 1; slot >= 1; --slot)
        if (!_deps.heroes.IsUnlocked(stored[slot])) {
            GameLogger::LogWarning(Tag, "[PvpLineup] Dropped unowned hero {0} from lineup slot {1}", stored[slot],
                                   slot);
            // Copied first, since `stored` refers to the repo's own list, which the removal
            // changes.
            const std::string id = stored[slot];
            _deps.lineup.RemoveLineupHero(id);
        }
    std::string leader;
    if (stored.empty()) {
        _deps.lineup.AddLineupHero(fallback);
        GameLogger::Log(Tag, "[PvpLineup] Leader defaulted to {0}", fallback);
        leader = fallback;
    } else if (const std::string first = stored.front(); first != fallback && !_deps.heroes.IsUnlocked(first)) {
        // A fallback already in a later slot must not be written to slot 0 as well, or it would
        // stand there twice: [X, hero_joe] with X unowned becomes [hero_joe] by removing X.
        const auto at = std::ranges::find(stored, fallback);
        if (at == stored.end() || at == stored.begin())
            _deps.lineup.SetLineupHero(0, fallback);
        else
            _deps.lineup.RemoveLineupHero(first);
        GameLogger::Log(Tag, "[PvpLineup] Unowned leader {0} healed to {1}", first, fallback);
        leader = fallback;
    } else {
        leader = first;
    }
    // Covers a leader that isn't owned, such as the default hero when none is selected: if
    // TryUnlock fails, the hero is granted outright.
    if (!_deps.heroes.TryUnlock(leader)) _deps.heroes.GrantHero(leader);
}

int PvpLineupService::GetLineupPower(std::span<const std::string> lineup) const {
    return static_cast<int>(_deps.stats.GetLineupPower(lineup));
}

bool PvpLineupService::HasSpareHero(std::span<const std::string> lineup) const {
    return std::ranges::any_of(_deps.heroes.GetOwnedHeroes(),
                               [&](const HeroData& hero) { return !IsInLineup(lineup, hero.id); });
}

bool PvpLineupService::CanAddHero(std::span<const std::string> lineup) const {
    return static_cast<int>(lineup.size()) < MaxLineupSize && HasSpareHero(lineup);
}

bool PvpLineupService::IsInLineup(std::span<const std::string> lineup, std::string_view heroId) {
    return std::ranges::find(lineup, heroId) != lineup.end();
}

// True also when nothing changes. With all heroes owned and a lineup of [A, B]: C to slot 1 gives
// [A, C], C to slot 2 gives [A, B, C], B to slot 0 gives [B, A], and A to the empty slot 2 leaves
// the lineup as it is.
bool PvpLineupService::AssignHeroToPending(std::vector<std::string>& lineup, int slotIndex,
                                           const std::string& heroId) const {
    const int count = static_cast<int>(lineup.size());
    // A slot past the first empty one is refused, so that an edit can't leave a gap.
    if (slotIndex < 0 || slotIndex >= MaxLineupSize || slotIndex > count || !_deps.heroes.IsUnlocked(heroId))
        return false;
    const auto found = std::ranges::find(lineup, heroId);
    const int index = found == lineup.end() ? -1 : static_cast<int>(found - lineup.begin());
    if (index == slotIndex) return true;
    if (index < 0) {
        if (slotIndex < count)
            lineup[slotIndex] = heroId;
        else
            lineup.push_back(heroId);
    } else if (slotIndex < count) {
        std::swap(lineup[index], lineup[slotIndex]);
    }
    return true;
}

bool PvpLineupService::RemoveFromPending(std::vector<std::string>& lineup, std::string_view heroId) {
    const auto found = std::ranges::find(lineup, heroId);
    if (found == lineup.end() || lineup.size() < 2) return false;
    lineup.erase(found);
    return true;
}

Task<bool> PvpLineupService::TryCommitLineupAsync(std::vector<std::string> pendingLineup) {
    std::vector<std::string> previous = _deps.lineup.GetLineupHeroIds();
    _deps.lineup.SetLineup(pendingLineup);
    _deps.combatPower.FlushPvpReduction();
    // The upload runs on in the root scope when it takes too long, and its late answer still lands.
    const Future<bool> upload = _deps.tasks.Spawn(_deps.cloud.SyncToCloudAsync(_deps.saveSet.Repos()));
    const bool inTime = co_await WithTimeout(_deps.tasks, detail::IgnoreResult(upload), SyncTimeoutSeconds);
    // The result is read only when the upload ended in time; otherwise it may still be pending.
    if (inTime && upload.Result()) {
        std::string joined;
        for (const std::string& id : pendingLineup) joined += (joined.empty() ? "" : ",") + id;
        GameLogger::Log(Tag, "[PvpLineup] Lineup committed: {0}", joined);
        co_return true;
    }
    _deps.lineup.SetLineup(previous);
    _deps.combatPower.FlushPvpReduction();
    GameLogger::LogWarning(Tag, "[PvpLineup] Cloud save failed — lineup edit rolled back");
    // Spawned after the rollback, so the stored lineup equals `previous`, and KeepLateCommit can
    // tell a newer edit by the difference.
    if (!inTime) _deps.tasks.Spawn(KeepLateCommit(upload, std::move(pendingLineup), std::move(previous)));
    co_return false;
}

Task<> PvpLineupService::KeepLateCommit(Future<bool> upload, std::vector<std::string> pendingLineup,
                                        std::vector<std::string> previous) {
    // The server took the lineup after all: the player's own copy follows it, unless it has changed meanwhile.
    if (!co_await upload || _deps.lineup.GetLineupHeroIds() != previous) co_return;
    _deps.lineup.SetLineup(std::move(pendingLineup));
    _deps.combatPower.FlushPvpReduction();
    GameLogger::Log(Tag, "[PvpLineup] A late upload landed: the lineup is committed");
}

Task<bool> PvpLineupService::SyncToCloudBoundedAsync(std::string_view subject) {
    // Copied before the first suspension, as the caller's text may be gone by the time the
    // time-out is logged.
    const std::string logged(subject);
    const auto uploaded =
        co_await WithTimeout(_deps.tasks, _deps.cloud.SyncToCloudAsync(_deps.saveSet.Repos()), SyncTimeoutSeconds);
    if (!uploaded)
        GameLogger::LogWarning(Tag, "{0} timed out after {1} ms", logged, static_cast<int>(SyncTimeoutSeconds * 1000));
    // No value means that the time ran out, which counts as a failure just like an answer of
    // false.
    co_return uploaded.value_or(false);
}

} // namespace vg
