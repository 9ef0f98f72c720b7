/*
 * Chooses how a finished run is shown and passes the caller's onFinish on to whichever popup
 * appears. A hero preview finishes at once, a chapter gets the win/lose popup, and other modes get
 * the side-mode popup. Both popups are filled from the session's rewards, which the payout has to
 * have written by then, and both can carry a callback that opens the obtained items.
 */
#include "battle/setup/run/RunResultScreen.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IBattlePopups.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/run/RunPayout.h"
#include "core/messages/TrackingMessages.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/ports/SideModePorts.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {
namespace {

constexpr int FirstChapterEndFTUEStep = 26;

} // namespace

Task<bool> RunResultScreen::ShowResultPopupAsync(GameResult result, int waveNumber, int killCount,
                                                 std::optional<int> playedChapterNumber,
                                                 std::function<void()> onFinish) {
    const GameModeType mode = _deps.mode.ModeType();
    if (mode == GameModeType::HeroPreview) {
        onFinish();
        co_return true;
    }
    // A chapter run is expected to bring its number; without one, 0 is used for the record and the
    // popup.
    if (mode == GameModeType::Chapter)
        co_return co_await ShowChapterResult(result, waveNumber, killCount, playedChapterNumber.value_or(0),
                                             std::move(onFinish));
    // Coins are shown for a win only: with 120 in the session's rewards a win passes 120 and a
    // loss passes 0.
    const int coinsEarned = result == GameResult::Win ? _deps.session.rewards.coinsEarned : 0;
    co_return co_await _deps.sideModePopups.ShowResult({mode, result, killCount, coinsEarned,
                                                        _deps.coinCave.SelectedDifficulty(), std::move(onFinish),
                                                        GetOnViewObtainedItemsAction()});
}

// Not a coroutine itself: the tutorial step and the record are dealt with as it is called, and the
// popup's own task is returned for the caller to await.
Task<bool> RunResultScreen::ShowChapterResult(GameResult result, int waveNumber, int killCount, int playedChapterNumber,
                                              std::function<void()> onFinish) {
    // Sent at each chapter's end for as long as the evolution intro is unseen, after a loss as
    // well as a win.
    if (!_deps.ftue.HasSeenEvolutionIntro())
        _deps.router.Publish(FTUEStepCommand{"first_chapter_end", FirstChapterEndFTUEStep});
    const WaveGameModeSessionData& session = _deps.session;
    // Has to come before the popup is built, since the popup is told whether this wave beat the
    // record. A loss can set a record too.
    const bool isNewRecord = _deps.player.TrySetChapterWaveRecord(playedChapterNumber, waveNumber);
    return _deps.popups.ShowWinLose({result, session.rewards, session.chestRewards, playedChapterNumber, waveNumber,
                                     killCount, isNewRecord, std::move(onFinish), GetOnViewObtainedItemsAction(),
                                     _deps.piggyBank.GetRunBannerData()});
}

std::function<void()> RunResultScreen::GetOnViewObtainedItemsAction() const {
    if (!_deps.acquisitions.HasAnythingToShow()) return {};
    // Bind makes a plain callback of a lambda that returns a task. The lambda holds this, so the
    // screen must outlive the callback.
    return _deps.tasks.Bind([this] { return ShowObtainedItemsPopup(); });
}

// The list is read as the player asks for it.
Task<> RunResultScreen::ShowObtainedItemsPopup() const { return _deps.popups.ShowObtainedItems(); }

} // namespace vg
