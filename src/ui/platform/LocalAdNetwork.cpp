#include "ui/platform/LocalAdNetwork.h"

#include "base/Error.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

struct AdBreakData {
    float seconds = 0;
    /// Set for a break with a reward.
    std::function<void()> onWatched;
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
    }

    void OnUpdate() override {
        if (!IsShowing()) return;
        _remaining -= UnscaledDeltaTime();
        _progress.SetValue(1 - _remaining / Data().seconds);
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
    const AdBreakData data = format == AdFormat::Rewarded ? AdBreakData{5, callbacks.onRewardEarned} : AdBreakData{3};
    if (!co_await _deps.popups.ShowUntilClosed<AdBreakPopup>(data)) throw Error("the break could not be shown");
    callbacks.onRevenuePaid(0);
}

} // namespace vg
