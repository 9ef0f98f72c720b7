#pragma once

#include "battle/context/IBattlePopups.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class AdFreeCardView;

/// Lets the player catch their breath after the advert that follows a boss. The run goes on when it closes.
class BossResumePopup final : public PopupBase<BossResumePopupData> {
public:
    static constexpr PopupKey Key = "Popup_BossResume";

    explicit BossResumePopup(Node& node);

private:
    void OnShow(const BossResumePopupData& data) override;
    void OnHide() override;
    Task<> OnAdFreePurchaseClicked();
    void FireResume();

    AdFreeCardView& _adFreeCard;
    bool _resumeFired = false;
};

} // namespace vg
