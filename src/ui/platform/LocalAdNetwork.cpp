/*
 * Stands in for an ad network with a countdown popup of its own. Loading only waits a frame, and
 * showing picks the length and the reward by format, waits until the popup has closed and then
 * reports zero revenue. The popup reports its display at once, and the reward only if the
 * countdown runs out.
 */
#include "ui/platform/LocalAdNetwork.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The name of what a watched break pays, as a network's reward record gives it.
constexpr std::string_view LocalReward = "break";

struct AdBreakData {
    float seconds = 0;
    /// Set for a break with a reward.
    std::function<void()> onWatched;
    std::function<void()> onShown;
};

/// Counts down and closes itself. Closing it sooner forfeits the reward.
class AdBreakPopup final : public PopupBase<AdBreakData> {
public:
    static constexpr PopupKey Key = "Popup_AdBreak";

    using PopupBase::PopupBase;

private:
    void OnShow(const AdBreakData& data) override {
        _remaining = data.seconds;
        Find("rewardNote").SetActive(static_cast<bool>(data.onWatched));
        if (data.onShown) data.onShown();
    }

    // Frames that still come while the popup hides must neither count on nor answer a second time.
    void OnUpdate() override {
        if (!IsShowing()) return;
        _remaining -= UnscaledDeltaTime();
        // With 2 of 5 seconds left the bar stands at 1 - 2 / 5 = 0.6. The length is a divisor, so
        // it must not be 0.
        _progress.SetValue(1 - _remaining / Data().seconds);
        // Rounded up, so 0.2 seconds left still reads 1; the last frame's overshoot reads 0, not a
        // negative number.
        _countdown.SetText(Loc::Format("AdBreak/BackIn", CeilToInt(std::max(_remaining, 0.f))));
        if (_remaining <= 0) Answer(Data().onWatched);
    }

    FillBar& _progress = Find<FillBar>("progress");
    Label& _countdown = Find<Label>("countdownText");
    float _remaining = 0;
};

} // namespace

Task<> LocalAdNetwork::InitializeAsync(bool) { return _deps.scheduler.NextFrame(); }

std::string LocalAdNetwork::AdUnitId(AdFormat format) const {
    return format == AdFormat::Rewarded ? "local_rewarded" : "local_interstitial";
}

Task<std::string> LocalAdNetwork::LoadAsync(AdFormat) {
    co_await _deps.scheduler.NextFrame();
    co_return "local";
}

Task<> LocalAdNetwork::ShowAsync(AdFormat format, std::string, AdCallbacks callbacks) {
    AdBreakData data{.seconds = 3, .onShown = callbacks.onDisplayed};
    if (format == AdFormat::Rewarded)
        data = {.seconds = 5,
                .onWatched = [earned = callbacks.onRewardEarned] { earned(std::string(LocalReward), 1); },
                .onShown = callbacks.onDisplayed};
    // A false result becomes an exception, so no revenue is reported for it.
    if (!co_await _deps.popups.ShowUntilClosed<AdBreakPopup>(data))
        throw AdNetworkFailure("the break could not be shown");
    callbacks.onRevenuePaid(0);
}

} // namespace vg
