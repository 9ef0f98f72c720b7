#pragma once

#include "shop/offers/piggy/PiggyBankService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class Animator;

/// What the piggy bank's popup shows, and its answers.
struct PiggyBankPopupData {
    PiggyBankState state;
    bool canBreak = false;
    std::string price;
    std::function<void()> onBreak;
    /// The break window has run out on screen; the popup wants fresh data.
    std::function<void()> onTimerExpired;
};

/// The piggy bank's size, by how full it is.
enum class PiggyPhase { Small, Medium, Large };

/// The bar of a bank: never quite empty, so that a new bank still shows a sliver.
struct PiggyBankFillBar {
    static constexpr float MinSize = 0.1f;
    static float ToBarSize(float fill) { return fill < 0 ? MinSize : MinSize + (1 - MinSize) * std::min(fill, 1.f); }
    static PiggyPhase PhaseOf(float fill) {
        return fill >= 1 ? PiggyPhase::Large : fill >= 0.5f ? PiggyPhase::Medium : PiggyPhase::Small;
    }
};

/// Shows the bank: the pig, which grows as it fills, the bar between its start and full gems, the break window's
/// countdown on real time, and the button that breaks it.
class PiggyBankPopup final : public PopupBase<PiggyBankPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PiggyBank";

    explicit PiggyBankPopup(Node& node);

    void Refresh(PiggyBankPopupData data);
    /// Locks the popup, and completes when the pig has burst.
    Task<> PlayBreakAsync();

private:
    void OnShow(const PiggyBankPopupData& data) override;
    void OnUpdate() override;
    void Render(const PiggyBankPopupData& data);
    /// The name of a clip in the pig's present size and mood.
    std::string ClipFor(std::string_view base) const;
    /// Then the idle of the pig's size and mood as they are by its end, unless another clip has replaced it meanwhile
    /// or the popup has gone.
    Task<> PlayStateThenIdleAsync(std::string clip);

    Animator& _pig;
    double _breakEndRealtime = 0;
    std::int64_t _lastShownSecond = -1;
    bool _timerExpiredRaised = false;
};

} // namespace vg
