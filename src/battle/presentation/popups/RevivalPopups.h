#pragma once

#include "battle/presentation/popups/RevivalChoices.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AdFreeCardView;
class Label;
class RewardDisplayService;

/// A face of the revival popup. It closes only with a decision.
template <class Record> class RevivalFace : public PopupBase<Record> {
public:
    explicit RevivalFace(Node& node) : PopupBase<Record>(node), _choices(node.Add<RevivalChoices>(*this)) {}

    RevivalMethod Decision() const { return _choices.Decision(); }

protected:
    bool PayWithCoin() { return _choices.Pay(this->Data().onCoinRevival, RevivalMethod::RevivalCoinBased); }

    RevivalChoices& _choices;
};

/// Offers an advert or, when today's are used up, gems. Its countdown only hurries the player along.
class RevivalPopup final : public RevivalFace<RevivalPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Revival";

    explicit RevivalPopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const RevivalPopupData& data) override;
    void OnUpdate() override;

    Label& _countdownText;
    float _secondsLeft = 0;
    int _lastDisplayedSeconds = -1;
};

/// Offers an advert, beside the pack that does away with adverts.
class RevivalAdFreePopup final : public RevivalFace<RevivalAdFreePopupData> {
public:
    static constexpr PopupKey Key = "Popup_RevivalAdFree";

    explicit RevivalAdFreePopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const RevivalAdFreePopupData& data) override;
    Task<> OnAdFreePurchaseClicked();

    AdFreeCardView& _adFreeCard;
};

/// Offers a pack of revival coins to a player who has none.
class RevivalPackPopup final : public RevivalFace<RevivalPackPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RevivalPack";

    struct Deps {
        const RewardDisplayService& display;
    };
    RevivalPackPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const RevivalPackPopupData& data) override;
    Task<> OnPurchaseClicked();
    void RefreshAfterPurchase(bool success);

    Deps _deps;
    bool _purchaseSucceeded = false;
};

} // namespace vg
