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
    if (!statistics) return;
    _deps.router.Publish(EnemyKillsFlushedCommand{statistics->totalKillCount});
    if (statistics->bossKillCount > 0)
        _deps.router.Publish(TrackQuestCommand{ChallengeType::DefeatBoss, statistics->bossKillCount});
    for (const auto& [enemyId, count] : statistics->killsByEnemyId) _deps.killStats.AddKills(enemyId, count);
}

void RunPayout::DispatchRewards(bool isWin) {
    switch (_deps.mode.ModeType()) {
    case GameModeType::Chapter: return SettleChapter(static_cast<const ChapterGameMode&>(_deps.mode), isWin);
    case GameModeType::CoinCave: return SettleCoinCave(isWin);
    case GameModeType::RushArena:
        return _deps.router.Publish(SubmitRushArenaScoreCommand{GetKillCount(), _deps.session.gameId});
    case GameModeType::HeroPreview: return GrantGameEndRewards("hero_preview");
    case GameModeType::None: return;
    }
}

int RunPayout::GetKillCount() const {
    const GameDataComponent* statistics = _statistics.Single();
    return statistics ? statistics->totalKillCount : 0;
}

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

    if (!isWin || !_deps.player.LevelUp(chapter.GetLastChapterIndex())) return;
    _deps.chapterRewards.ResetCurrentChapterWave10();
    _deps.router.Publish(SaveAllCommand{});
}

// A lost raid costs no ticket, and keeps no coins.
void RunPayout::SettleCoinCave(bool isWin) {
    if (isWin) {
        GrantGameEndRewards("coin_cave");
        _deps.coinCave.TrySpendTicket("coin_cave_win");
        _deps.coinCave.OnDifficultyBeaten(_deps.coinCave.SelectedDifficulty());
    } else if (GameDataComponent* statistics = _statistics.Single()) {
        statistics->coinsCollected = 0;
    }
}

void RunPayout::GrantGameEndRewards(std::string_view coinSource) {
    const ChapterRewards& rewards = _deps.session.rewards = _deps.mode.GetGameEndRewards(_deps.world);
    if (rewards.coinsEarned > 0) _deps.inventory.AddCoins(rewards.coinsEarned);
    if (rewards.xpEarned > 0) _deps.inventory.AddExp(rewards.xpEarned);

    if (rewards.normalChestsCollected + rewards.goodChestsCollected + rewards.rareChestsCollected +
            rewards.epicChestsCollected >
        0) {
        const auto contents =
            _deps.chests.GenerateRewardList(rewards.normalChestsCollected, rewards.goodChestsCollected,
                                            rewards.rareChestsCollected, rewards.epicChestsCollected);
        _deps.session.chestRewards = _deps.sorter.Sort(_deps.grants.Grant(contents, "endgame", _deps.session.gameId));
    }
    if (rewards.coinsEarned > 0) _deps.analytics.LogCoinEarn(rewards.coinsEarned, coinSource);
    if (rewards.xpEarned > 0) _deps.analytics.LogXpEarn(rewards.xpEarned);
}

} // namespace vg
