/*
 * Shows an advert after a boss kill and, if one was shown, a popup that hands the fight back. The
 * pause and the ducked music are held by guards across both waits, so every way out of the
 * coroutine undoes them.
 */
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

#include <utility>

namespace vg {

Task<> BossAdvert::RunBossInterstitialAsync() {
    co_await _deps.scheduler.NextFrame();
    // Checked after the frame has passed, so a result or a pause that came with the kill is seen.
    if (_deps.session.isResolved || _deps.pause.IsPaused()) co_return;

    const Guard pause = _deps.pause.Hold(PauseReason::BossInterstitial);
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    // Declared after the pause guard and so destroyed before it: the music is restored, then the
    // pause is released.
    const Guard music([&router = _deps.router] { router.Publish(RestoreMusicVolumeEvent{}); });
    if (co_await _deps.interstitials.TryShowInterstitialAsync(InterstitialPlacement::BossKill))
        co_await ShowBossResumePopupAsync();
}

// Nobody should come back from an advert into the middle of a fight. The fight comes back as the player asks for
// it, while the popup still fades out.
Task<> BossAdvert::ShowBossResumePopupAsync() {
    // The callback holds its own copy of this source, and completing it ends the wait below.
    const TaskSource<> resumed;
    BossResumePopupData data;
    data.title = Loc::Get("Gameplay/BossDefeated");
    data.description = Loc::Get("Gameplay/GetReadyToContinueYour");
    data.onResume = [resumed] { resumed.Complete(); };
    data.showAdFreeCard = _deps.adFree.ShouldShowPopup();
    data.adFree = _deps.adFree.BuildAdFreeSection();
    data.onAdFreePurchase = [&offer = _deps.adFree] { return offer.HandlePurchase(); };
    Task<> showing = _deps.popups.ShowBossResume(std::move(data));
    // Whichever comes first ends the wait, so a popup that closes without a resume doesn't leave
    // the battle paused.
    co_await WhenAny(_deps.tasks, resumed.GetFuture(), std::move(showing));
}

} // namespace vg
