/*
 * Turns a finished run into what the player keeps, with the game mode picking the path. Chapters
 * settle difficulty, progress and rewards; the coin cave pays on a win only; the rush arena
 * submits its kill count on either result. Kills are read from the player-tagged entity and
 * rewards from the mode, and the rewards land in the shared session data. The result screen reads
 * them there, so the payout has to run before the popup is built.
 */
#include "battle/setup/run/RunPayout.h"

#include "base/signals/Router.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/modes/DifficultyServices.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/TrackingMessages.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/ports/SideModePorts.h"
#include "meta/services/rewards/ChestRewardService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/rewards/RewardSortService.h"
#include "quests/tracking/IEnemyKillStatService.h"

namespace vg {

void RunPayout::FlushEnemyKills() {
    const GameDataComponent* statistics = _statistics.Single();
    // Without a statistics component nothing is sent at all, not even a total of 0.
    if (!statistics) return;
    _deps.router.Publish(EnemyKillsFlushedCommand{statistics->totalKillCount});
    // The total above goes out even at 0, but a run without a boss kill sends no quest command.
    if (statistics->bossKillCount > 0)
        _deps.router.Publish(TrackQuestCommand{ChallengeType::DefeatBoss, statistics->bossKillCount});
    for (const auto& [enemyId, count] : statistics->killsByEnemyId) _deps.killStats.AddKills(enemyId, count);
}

void RunPayout::DispatchWinRewards() {
    switch (_deps.mode.ModeType()) {
    case GameModeType::Chapter: return SettleChapter(static_cast<const ChapterGameMode&>(_deps.mode), true);
    case GameModeType::CoinCave:
        // The mode's rewards are granted first, then the ticket is spent, then the selected
        // difficulty is reported as beaten. A loss takes none of these steps.
        GrantGameEndRewards("coin_cave");
        _deps.coinCave.TrySpendTicket("coin_cave_win");
        _deps.coinCave.OnDifficultyBeaten(_deps.coinCave.SelectedDifficulty());
        return;
    case GameModeType::RushArena: return SubmitRushArenaScore();
    case GameModeType::HeroPreview: return GrantGameEndRewards("hero_preview");
    case GameModeType::None: return;
    }
}

// A lost raid costs no ticket, and a lost race still counts its kills.
void RunPayout::DispatchLoseRewards() {
    switch (_deps.mode.ModeType()) {
    case GameModeType::Chapter: return SettleChapter(static_cast<const ChapterGameMode&>(_deps.mode), false);
    case GameModeType::CoinCave: return ClearCollectedCoins();
    case GameModeType::RushArena: return SubmitRushArenaScore();
    case GameModeType::HeroPreview: return GrantGameEndRewards("hero_preview");
    case GameModeType::None: return;
    }
}

void RunPayout::SubmitRushArenaScore() {
    // The game id ties the score to this run.
    _deps.router.Publish(SubmitRushArenaScoreCommand{GetKillCount(), _deps.session.gameId});
}

int RunPayout::GetKillCount() const {
    const GameDataComponent* statistics = _statistics.Single();
    return statistics ? statistics->totalKillCount : 0;
}

// The index and level are read up front, before the grant and LevelUp below touch the player's
// progress, so the difficulty service and the chapter event both speak of the chapter just played.
void RunPayout::SettleChapter(const ChapterGameMode& chapter, bool isWin) {
    const int index = chapter.GetCurrentChapterIndex();
    const int playerLevel = _deps.player.GetData().level;
    if (isWin)
        _deps.difficulty.OnChapterWin(playerLevel, index);
    else
        _deps.difficulty.OnChapterLose(playerLevel, index);

    _deps.player.UpdateMaxPlayedLevel();
    _deps.router.Publish(ChapterEndedCommand{index, isWin});
    if (const auto step = chapter.TryGetChapterEndFtueStep())
        _deps.router.Publish(FTUEStepCommand{step->name, step->number});
    GrantGameEndRewards("endgame");

    // The order of the test matters: a loss returns before LevelUp is called. On a win, a false
    // from LevelUp also ends here, so the wave-10 reset and the save happen only when the player
    // has moved up.
    if (!isWin || !_deps.player.LevelUp(chapter.GetLastChapterIndex())) return;
    _deps.chapterRewards.ResetCurrentChapterWave10();
    _deps.router.Publish(SaveAllCommand{});
}

void RunPayout::ClearCollectedCoins() {
    // Changes only the component. The kill count beside it stays, so the popup can still show it.
    if (GameDataComponent* statistics = _statistics.Single()) statistics->coinsCollected = 0;
}

void RunPayout::GrantGameEndRewards(std::string_view coinSource) {
    // Stores the rewards in the session and binds to that stored copy, so the grants here,
    // LogEarnEvents and the result popup all use the same figures.
    const ChapterRewards& rewards = _deps.session.rewards = _deps.mode.GetGameEndRewards(_deps.world);
    if (rewards.coinsEarned > 0) _deps.inventory.AddCoins(rewards.coinsEarned);
    if (rewards.xpEarned > 0) _deps.inventory.AddExp(rewards.xpEarned);

    // One chest of any kind is enough: 0 + 1 + 0 + 0 is 1, so the list is generated. With no
    // chests, session.chestRewards is left as it was.
    if (rewards.normalChestsCollected + rewards.goodChestsCollected + rewards.rareChestsCollected +
            rewards.epicChestsCollected >
        0) {
        const auto contents =
            _deps.chests.GenerateRewardList(rewards.normalChestsCollected, rewards.goodChestsCollected,
                                            rewards.rareChestsCollected, rewards.epicChestsCollected);
        // What Grant returns is sorted and kept for the popup. Chests are granted under "endgame"
        // whatever coinSource says.
        _deps.session.chestRewards = _deps.sorter.Sort(_deps.grants.Grant(contents, "endgame", _deps.session.gameId));
    }
    LogEarnEvents(coinSource);
}

// Reads the session's rewards, so it must follow their assignment. Amounts of 0 are not logged,
// and coinSource labels the coins only.
void RunPayout::LogEarnEvents(std::string_view coinSource) {
    const ChapterRewards& rewards = _deps.session.rewards;
    if (rewards.coinsEarned > 0) _deps.analytics.LogCoinEarn(rewards.coinsEarned, coinSource);
    if (rewards.xpEarned > 0) _deps.analytics.LogXpEarn(rewards.xpEarned);
}

} // namespace vg
