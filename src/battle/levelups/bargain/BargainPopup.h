#pragma once

#include "base/Guard.h"
#include "config/tables/BargainRows.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AutoPlayCountdown;
struct AutoPlayConfigSo;

/// A bargain's two halves: what it gives, and what it takes in return.
struct BargainOffer {
    BargainConfig good;
    BargainConfig bad;
};

/// One half of an offer.
class BargainOptionView final : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Setup(const BargainConfig& bargain);
};

/// A gift and its price on one card, in the colours of their quality.
class BargainPairView final : public Behaviour {
public:
    using Behaviour::Behaviour;
    void Setup(const BargainOffer& offer);

private:
    BargainOptionView& _goodView = Find("good").Add<BargainOptionView>();
    BargainOptionView& _badView = Find("bad").Add<BargainOptionView>();
};

struct BargainPopupData {
    /// As many are shown as there are cards.
    std::vector<BargainOffer> offers;
    /// Not called when the player declines.
    std::function<void(std::size_t)> onPairSelected;
    /// By the player or by the countdown, as the popup begins to hide.
    std::function<void()> onDeclined;
    std::function<void()> onViewItemsSelected;
    /// Auto-play is on: the offer is declined when the countdown ends.
    bool timerActive = false;
};

/// The bargainer's offers, of which the player takes one whole, or none.
class BargainPopup final : public PopupBase<BargainPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Bargain";

    struct Deps {
        const AutoPlayConfigSo& autoPlay;
    };
    BargainPopup(Node& node, Deps deps);

    /// Stops the countdown while something else is on show over the offers; letting go gives the player the time
    /// they get after stepping in.
    void SetAutoDeclineHold(bool held);
    /// Auto-play, switched on while the offers are up, counts down to declining them as if it had been on as they
    /// opened.
    void StartAutoPlay();

private:
    void OnShow(const BargainPopupData& data) override;
    void BeginCountdown();
    void Decline();
    void OnBeforeHide() override;

    Deps _deps;
    std::vector<BargainPairView*> _pairViews;
    AutoPlayCountdown& _countdown;
    Guard _hold;
};

} // namespace vg
