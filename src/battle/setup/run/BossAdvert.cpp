#include "battle/setup/run/BossAdvert.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/When.h"
#include "battle/context/IBattlePopups.h"
#include "battle/context/IPauseController.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "core/messages/AudioMessages.h"
#include "core/text/Loc.h"
#include "platform/ads/IInterstitialGate.h"

namespace vg {

Task<> BossAdvert::RunBossInterstitialAsync() {
    co_await _deps.scheduler.NextFrame();
    if (_deps.session.isResolved || _deps.pause.IsPaused()) co_return;

    const Guard pause = _deps.pause.Hold(PauseReason::BossInterstitial);
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    const Guard music([&router = _deps.router] { router.Publish(RestoreMusicVolumeEvent{}); });
    if (co_await _deps.interstitials.TryShowInterstitialAsync(InterstitialPlacement::BossKill))
        co_await ShowBossResumePopupAsync();
}

// Nobody should come back from an advert into the middle of a fight. The fight comes back as the player asks for
// it, while the popup still fades out.
Task<> BossAdvert::ShowBossResumePopupAsync() {
    const TaskSource<> resumed;
    Task<> showing = _deps.popups.ShowBossResume(
        {Loc::Get("Gameplay/BossDefeated"), Loc::Get("Gameplay/GetReadyToContinueYour"), _deps.adFree.ShouldShowPopup(),
         _deps.adFree.BuildAdFreeSection(), [&offer = _deps.adFree] { return offer.HandlePurchase(); },
         [resumed] { resumed.Complete(); }});
    co_await WhenAny(_deps.tasks, resumed.GetFuture(), std::move(showing));
}

} // namespace vg
