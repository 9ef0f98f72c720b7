#include "battle/setup/run/WaveTransitions.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/IBattlePopups.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/run/BargainerRoll.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "combat/components/Waves.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/TrackingMessages.h"
#include "core/text/Loc.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "platform/ads/IInterstitialGate.h"

namespace vg {
namespace {

/// Getting past this group earns a chapter's halfway reward.
constexpr int MilestoneWave = 10;

} // namespace

void WaveTransitions::WaveCompleted(int oldWave, int newWave) {
    _deps.router.Publish(WaveChangedEvent{newWave, _deps.waves.HasBoss(newWave)});
    _deps.session.waveGroup = newWave;
    if (newWave > MilestoneWave) _deps.chapterRewards.SetCurrentChapterWave10Reached();
    if (const WaveConfig* first = _deps.waves.GetWaveConfig(newWave))
        _deps.router.Publish(CameraZoomEvent{first->zoomLevel});

    for (IPerformanceReporter* reporter : _deps.performance) {
        reporter->OnWaveCompleted(oldWave);
        reporter->OnWaveStarted(newWave);
    }
    ReportTutorialStep(oldWave);
    _deps.tasks.Spawn(LogWaveTransitionAnalytics(oldWave, newWave));
    if (oldWave < 1) return;

    _deps.checkpoint.SaveSessionCheckpoint();
    _deps.bargainer.TrySpawnBargainer(oldWave);
    if (WasFirstBossOfChapter(oldWave)) _deps.tasks.Spawn(RunBossInterstitialAsync());
}

void WaveTransitions::AllWavesCompleted(int oldWave) {
    ReportTutorialStep(oldWave);
    _deps.analytics.LogWave(WaveEventType::End, oldWave);
}

void WaveTransitions::ReportTutorialStep(int completedWave) const {
    if (const auto step = _deps.mode.TryGetWaveCompletionFtueStep(completedWave))
        _deps.router.Publish(FTUEStepCommand{step->name, step->number});
}

// A frame later, when the rest of this update has had its effect on the numbers.
Task<> WaveTransitions::LogWaveTransitionAnalytics(int oldWave, int newWave) {
    co_await _deps.scheduler.NextFrame();
    if (oldWave > 0) _deps.analytics.LogWave(WaveEventType::End, oldWave);
    _deps.analytics.LogWave(WaveEventType::Start, newWave);
}

bool WaveTransitions::WasFirstBossOfChapter(int waveGroup) const {
    const GameDataComponent* statistics = _statistics.Single();
    return _deps.mode.ModeType() == GameModeType::Chapter && _deps.waves.HasBoss(waveGroup) && statistics &&
           statistics->bossKillCount == 1;
}

Task<> WaveTransitions::RunBossInterstitialAsync() {
    co_await _deps.scheduler.NextFrame();
    if (_deps.session.isResolved || _deps.pause.IsPaused()) co_return;

    const Guard pause = _deps.pause.Hold(PauseReason::BossInterstitial);
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    const Guard music([&router = _deps.router] { router.Publish(RestoreMusicVolumeEvent{}); });
    if (co_await _deps.interstitials.TryShowInterstitialAsync(InterstitialPlacement::BossKill))
        co_await ShowBossResumePopupAsync();
}

// Nobody should come back from an advert into the middle of a fight.
Task<> WaveTransitions::ShowBossResumePopupAsync() {
    return _deps.popups.ShowBossResume({Loc::Get("Gameplay/BossDefeated"), Loc::Get("Gameplay/GetReadyToContinueYour"),
                                        _deps.adFree.ShouldShowPopup(), _deps.adFree.BuildAdFreeSection(),
                                        [&offer = _deps.adFree] { return offer.HandlePurchase(); }});
}

} // namespace vg
