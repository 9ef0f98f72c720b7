#pragma once

#include "core/enums/PassTiers.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vg {

/// One step as the popup shows it.
struct VeilgateBountyStepDisplayData {
    int index = 0;
    int levelRequired = 0;
    /// In the order of `VeilgateBountyTier`.
    std::array<std::vector<RewardItemData>, 3> rewards;
    std::array<bool, 3> claimed{};
    bool isUnlocked = false;
    bool hasTier1Pass = false;
    bool hasTier2Pass = false;
};

struct VeilgateBountyPopupData {
    std::vector<VeilgateBountyStepDisplayData> steps;
    int playerLevel = 0;
    bool hasTier1Pass = false;
    bool hasTier2Pass = false;
    std::string tier1Price;
    std::string tier2Price;
    bool hasClaimableItems = false;

    std::function<void(VeilgateBountyTier, int)> onClaim{};
    std::function<void()> onClaimAll{};
    std::function<void(VeilgateBountyTier)> onBuy{};
};

/// The bounty pass: a row for each step, with its reward on each of the three tracks, the buttons that buy the two
/// paid tracks, and the claim of everything at once.
class VeilgateBountyPopup final : public PopupBase<VeilgateBountyPopupData> {
public:
    static constexpr PopupKey Key = "Popup_VeilgateBounty";

    explicit VeilgateBountyPopup(Node& node);

    /// Draws a new record without scrolling, while the popup is showing.
    void RefreshData(VeilgateBountyPopupData data);

private:
    void OnShow(const VeilgateBountyPopupData& data) override;
    void Draw(const VeilgateBountyPopupData& data);
    void DrawStep(Node& row, const VeilgateBountyStepDisplayData& step, bool isLast);
    void ScrollToCurrentLevel(const VeilgateBountyPopupData& data);
    /// Sizes the bands over the steps to `steps` steps of which `reached` are reached.
    void SizeBands(int steps, int reached);
};

} // namespace vg
