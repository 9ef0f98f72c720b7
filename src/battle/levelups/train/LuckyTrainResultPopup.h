#pragma once

#include "config/tables/ItemRows.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <vector>

namespace vg {

/// What the lucky train has won, and how soon auto-play claims it.
struct LuckyTrainResultPopupData {
    std::vector<Item> items;
    int coinsEarned = 0;
    /// Set while auto-play is on.
    std::optional<float> autoClaimDelaySeconds;
    /// Called as the claim closes the popup, before it fades out.
    std::function<void()> onClose{};
};

/// Deals out the cards that the lucky train has won, one by one, and closes when they are claimed. The prefab's root
/// sets the pace: "data-initial-delay", "data-delay-between-items", "data-appear-duration" and "data-start-scale".
class LuckyTrainResultPopup final : public PopupBase<LuckyTrainResultPopupData> {
public:
    static constexpr PopupKey Key = "Popup_LuckyTrainResult";

    explicit LuckyTrainResultPopup(Node& node);

    /// Hands the claim to the record's callback at once, then fades out.
    void OnClosePressed() override;

private:
    void OnShow(const LuckyTrainResultPopupData& data) override;
    void OnBeforeHide() override { CancelTasks(); }
    Task<> DealCards(std::size_t itemCount);
    void AnimateAppear(Node& card) const;
    float Tuning(std::string_view name) const;

    Node& _cards = Find("itemViews");
    Node& _claimButton = Find("claimButton");
};

} // namespace vg
