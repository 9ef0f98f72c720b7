/*
 * Reacts to the end of a wave group by updating the session, telling the listeners and then
 * starting what belongs to the pause between groups. Everything up to the analytics also runs when
 * the first group begins; the checkpoint, the bargainer and the advert need a group that was
 * really completed. Work that has to wait runs as spawned tasks, so the handler itself returns at
 * once.
 */
#include "battle/setup/run/WaveTransitions.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/run/BargainerRoll.h"
#include "battle/setup/run/BossAdvert.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "combat/components/Waves.h"
#include "core/messages/TrackingMessages.h"
#include "data/player/ChapterRewardsDataRepo.h"

namespace vg {
namespace {

/// Getting past this group earns a chapter's halfway reward.
constexpr int MilestoneWave = 10;

} // namespace

void WaveTransitions::WaveCompleted(int oldWave, int newWave) {
    _deps.router.Publish(WaveChangedEvent{newWave, _deps.waves.HasBoss(newWave)});
    // Written before the checkpoint is saved below, so that the session already stands at the
    // group to come.
    _deps.session.waveGroup = newWave;
    // Going from 10 to 11 earns it; going from 9 to 10 does not.
    if (newWave > MilestoneWave) _deps.chapterRewards.SetCurrentChapterWave10Reached();
    if (const WaveConfig* first = _deps.waves.GetWaveConfig(newWave))
        _deps.router.Publish(CameraZoomEvent{first->zoomLevel});

    for (IPerformanceReporter* reporter : _deps.performance) {
        reporter->OnWaveCompleted(oldWave);
        reporter->OnWaveStarted(newWave);
    }
    ReportTutorialStep(oldWave);
    _deps.tasks.Spawn(LogWaveTransitionAnalytics(oldWave, newWave));
    // A change from group 0 to 1 only opens the run: nothing has been completed that could be
    // saved or rewarded.
    if (oldWave < 1) return;

    _deps.checkpoint.SaveSessionCheckpoint();
    _deps.bargainer.TrySpawnBargainer(oldWave);
    if (WasFirstBossOfChapter(oldWave)) _deps.tasks.Spawn(_deps.bossAdvert.RunBossInterstitialAsync());
}

// No group follows, so there is no zoom, no start to log and no checkpoint to save here.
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

// The group must have had a boss and the count must stand at 1: after a second boss it is 2, and
// the advert stays away. Without statistics the answer is no.
bool WaveTransitions::WasFirstBossOfChapter(int waveGroup) const {
    const GameDataComponent* statistics = _statistics.Single();
    return _deps.mode.ModeType() == GameModeType::Chapter && _deps.waves.HasBoss(waveGroup) && statistics &&
           statistics->bossKillCount == 1;
}

} // namespace vg
