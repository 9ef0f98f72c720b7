/*
 * Saves a chapter run to a checkpoint and brings it back. Restoring has two steps: RestoreSession
 * fills the session data and the acquisition log, and ApplyRestoredState later writes the saved
 * numbers onto the hero, which must exist by then. The second step reads the checkpoint again, so
 * it must not be cleared in between. Saving runs the other way, from hero, levels and session into
 * the record, and reuses the record's memory and a pool of spare id strings.
 */
#include "battle/setup/run/SessionRestoreController.h"

#include "base/log/GameLogger.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/LevelUpPorts.h"
#include "battle/context/RunLoadout.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "combat/components/Damage.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "combat/components/Stats.h"
#include "config/remote/RemoteConfig.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

/// More picks than a long run makes, and room for the longest id.
constexpr std::size_t MostPicks = 128;
constexpr std::size_t IdRoom = 40;

/// Copies the log's picks over the checkpoint's. An id that the checkpoint had no place for takes a spare's room.
void AssignPicks(std::vector<AcquiredEntry>& checkpoint, std::span<const AcquiredEntry> picks,
                 std::vector<std::string>& spares) {
    // Ids cut from the end give their strings to the spares. With 5 picks in the checkpoint and 3
    // in the log, two strings move over and keep their room.
    while (checkpoint.size() > picks.size()) {
        spares.push_back(std::move(checkpoint.back().Id));
        checkpoint.pop_back();
    }
    for (std::size_t place = 0; place < picks.size(); ++place) {
        if (place == checkpoint.size()) {
            // A spare's old text may still be in the string here; the assign below overwrites it.
            // With no spare left, a new empty string is used, so running out costs an allocation
            // but loses no pick.
            checkpoint.push_back({spares.empty() ? std::string() : std::move(spares.back()), picks[place].Type});
            if (!spares.empty()) spares.pop_back();
        }
        // Assigning into the existing string reuses its room when the id fits, where building a
        // new string could allocate.
        checkpoint[place].Id.assign(picks[place].Id);
        checkpoint[place].Type = picks[place].Type;
    }
}

} // namespace

// Makes the spare strings and their room up front, so that checkpoints during battle need few or
// no allocations for picks.
SessionRestoreController::SessionRestoreController(Deps deps) : _deps(deps) {
    _spareIds.resize(MostPicks);
    for (std::string& id : _spareIds) id.reserve(IdRoom);
    MakeRoomForPicks();
}

// The run's checkpoints write over one record, so room for a long run's picks is made before the first. Room changes
// none of the record's contents.
void SessionRestoreController::MakeRoomForPicks() { _deps.checkpoints.GetData().acquiredEntries.reserve(MostPicks); }

bool SessionRestoreController::CanRestoreSession() const {
    // A checkpoint counts only for the chapter now selected: one saved in chapter 3 is not resumed
    // with chapter 4 chosen. Its validity is tested before its contents are read.
    return IsChapter() && _deps.remote.sessionRestoreConfig && _deps.checkpoints.HasValidSession() &&
           _deps.checkpoints.GetData().chapterIndex == _deps.player.GetData().selectedChapter;
}

void SessionRestoreController::RestoreSession() {
    const GameplaySessionData& saved = _deps.checkpoints.GetData();
    // RunSessionOpener has already logged the loadout's granted items by now; an empty saved list
    // leaves those entries alone.
    if (!saved.acquiredEntries.empty()) _deps.acquisitions.RestoreAcquiredEntries(saved.acquiredEntries);
    GameLogger::Log("GAMEPLAY", "[Session] Restoring session: wave={0}, entries={1}, level={2}",
                    saved.lastCompletedWaveGroup, saved.acquiredEntries.size(), saved.playerLevel);
    // The whole struct is replaced, so fields not named here take their defaults. The run resumes
    // with the last completed group as its wave group.
    _deps.session = {.isRestored = true,
                     .gameId = saved.gameId,
                     .waveGroup = saved.lastCompletedWaveGroup,
                     .coinRevivalUsed = saved.coinRevivalUsed};
}

void SessionRestoreController::ApplyRestoredState() {
    const World& world = _deps.world;
    const Entity hero = _hero.First();
    // Without a hero nothing below is applied, not even the level. Further down, a component the
    // hero lacks is skipped on its own.
    if (!hero) return;
    const GameplaySessionData& saved = _deps.checkpoints.GetData();

    if (auto* statistics = world.Find<GameDataComponent>(hero)) {
        statistics->coinsCollected = saved.coinsCollected;
        statistics->totalKillCount = saved.totalKillCount;
        statistics->bossKillCount = saved.bossKillCount;
    }
    if (auto* rerolls = world.Find<RerollComponent>(hero)) {
        rerolls->remainingRerolls = saved.remainingRerolls;
        rerolls->adGivenRerolls = saved.adGivenRerolls;
    }
    // The level service and the hero's component each hold the experience, so both are given the
    // same saved total.
    _deps.levels.RestoreFromSave(saved.playerLevel, saved.totalXp);
    if (auto* experience = world.Find<XPLevelsComponent>(hero)) experience->xp = saved.totalXp;
    // Health is held as a share of the maximum, so 0.35 is logged as 35%. A saved 0 is passed
    // over, and the hero keeps its present health instead of being set to none.
    if (auto* health = world.Find<HealthStatComponent>(hero); health && saved.playerHealthRatio > 0)
        health->current = saved.playerHealthRatio;
    if (auto* meat = world.Find<MeatFrenzyComponent>(hero); meat && saved.meatMaxHpProcCount > 0)
        meat->pickUpMaxHpIncreaseCount = saved.meatMaxHpProcCount;
    // The saved names differ from the component's: random pairs with Ankh and guaranteed with
    // SanctuaryArmor. SaveSessionCheckpoint uses the same pairs, so a change to one side must be
    // made on the other.
    if (auto* revival = world.Find<RevivalComponent>(hero)) {
        revival->revivalCount = saved.revivalCount;
        revival->remainingAnkhReviveChanceCount = saved.remainingRandomReviveCount;
        revival->remainingSanctuaryArmorReviveCount = saved.remainingGuaranteedReviveCount;
    }
    GameLogger::Log(
        "GAMEPLAY",
        "[Session] Restored state: kills={0}, coins={1}, level={2}, rerolls={3}, health={4:.0f}%, revives={5}",
        saved.totalKillCount, saved.coinsCollected, saved.playerLevel, saved.remainingRerolls,
        saved.playerHealthRatio * 100, saved.revivalCount);
}

void SessionRestoreController::SaveSessionCheckpoint() {
    // Also makes sure that there is a hero, which the HeroValue calls below look up without
    // checking.
    if (!IsWorthSaving()) return;
    const auto& statistics = HeroValue<GameDataComponent>();
    const auto& rerolls = HeroValue<RerollComponent>();
    const auto& revival = HeroValue<RevivalComponent>();
    _deps.checkpoints.SaveCheckpoint([&](GameplaySessionData& checkpoint) {
        checkpoint.chapterIndex = _deps.player.GetData().selectedChapter;
        checkpoint.lastCompletedWaveGroup = _deps.session.waveGroup;
        // Copied through AssignPicks instead of assigning the list, so that the record's strings
        // and the spares are reused.
        AssignPicks(checkpoint.acquiredEntries, _deps.acquisitions.GetAcquiredEntries(), _spareIds);
        checkpoint.playerLevel = _deps.levels.CurrentLevel();
        checkpoint.totalXp = _deps.levels.CurrentXp();
        checkpoint.remainingRerolls = rerolls.remainingRerolls;
        checkpoint.adGivenRerolls = rerolls.adGivenRerolls;
        checkpoint.coinsCollected = statistics.coinsCollected;
        checkpoint.totalKillCount = statistics.totalKillCount;
        checkpoint.bossKillCount = statistics.bossKillCount;
        checkpoint.playerHealthRatio = HeroValue<HealthStatComponent>().current;
        // A hero without this component saves the component's default count.
        checkpoint.meatMaxHpProcCount = HeroValue<MeatFrenzyComponent>().pickUpMaxHpIncreaseCount;
        checkpoint.revivalCount = revival.revivalCount;
        checkpoint.coinRevivalUsed = _deps.session.coinRevivalUsed;
        checkpoint.remainingGuaranteedReviveCount = revival.remainingSanctuaryArmorReviveCount;
        checkpoint.remainingRandomReviveCount = revival.remainingAnkhReviveChanceCount;
        checkpoint.gameId.assign(_deps.session.gameId);
    });
}

void SessionRestoreController::ClearSession() {
    // The checkpoint belongs to chapter runs, so starting or ending a run in another mode leaves a
    // saved chapter in place.
    if (!IsChapter()) return;
    _deps.checkpoints.ClearSession();
    // Clearing may have dropped the list's room. If the room is still there, reserving it again
    // does nothing.
    MakeRoomForPicks();
}

bool SessionRestoreController::IsChapter() const { return _deps.mode.ModeType() == GameModeType::Chapter; }

bool SessionRestoreController::IsWorthSaving() const {
    // A resolved run must not be saved: RunEnding clears the checkpoint once the result is set,
    // and a later save would make the finished run restorable again.
    if (!IsChapter() || !_deps.remote.sessionRestoreConfig || _deps.loadout.isTutorialRun || _deps.session.isResolved)
        return false;
    // A dead hero is saved only while an automatic revival is under way. The empty test comes
    // first, so the dead tag is looked up on a hero that exists.
    return !_hero.IsEmpty() && (_deps.session.isAutoReviving || !_deps.world.Has<IsDeadTagComponent>(_hero.First()));
}

/// The component's defaults where the hero lacks it.
template <class T> const T& SessionRestoreController::HeroValue() const {
    // Static, so that the returned reference stays valid after the call; there is one such
    // fallback for each component type.
    static const T none{};
    const T* component = _deps.world.Find<T>(_hero.First());
    return component ? *component : none;
}

} // namespace vg
