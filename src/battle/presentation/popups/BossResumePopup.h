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
    /// Where the content stands, up from the middle, while the ad-free card shows below it, and while it doesn't.
    static constexpr float ContentYWithAdFree = 225;
    static constexpr float ContentYWithoutAdFree = 0;

    explicit BossResumePopup(Node& node);

    /// Moves the content up or down, keeping it where it is across.
    void SetContentY(float y);

private:
    void OnShow(const BossResumePopupData& data) override;
    void OnHide() override;
    void OnResumeClicked();
    Task<> OnAdFreePurchaseClicked();
    void FireResume();

    AdFreeCardView& _adFreeCard;
    bool _resumeFired = false;
};

} // namespace vg
