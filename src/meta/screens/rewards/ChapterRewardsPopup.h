#pragma once

#include "meta/model/rewards/MilestoneModel.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class RewardDisplayService;

/// The milestones to show, and what claiming one does.
struct ChapterRewardsPopupData {
    MilestoneWindow milestones;
    std::function<void(std::string milestoneId)> onClaim;
};

/// Shows three chapter milestones side by side, and what the middle one pays.
class ChapterRewardsPopup final : public PopupBase<ChapterRewardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ChapterRewards";

    struct Deps {
        const RewardDisplayService& display;
    };
    ChapterRewardsPopup(Node& node, Deps deps);

    void Refresh(MilestoneWindow milestones);

private:
    void OnShow(const ChapterRewardsPopupData& data) override;

    Deps _deps;
};

} // namespace vg
