#pragma once

#include "battle/context/IBattlePopups.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/popups/ResultEntrance.h"

namespace vg {

class Animator;
class Button;
class PiggyBankBannerView;
class RewardBagView;
class RewardDisplayService;
struct EquipmentVisualConfig;
struct WinLosePopupAnimationConfig;

/// The chests that a run has collected, as one chest with a count. It takes the colour of the lowest grade among them.
class RewardChestView final : public Behaviour {
public:
    explicit RewardChestView(Node& node);

    /// Closed, and hidden if there are none.
    void Show(const ChapterRewards& rewards);
    void Open();

private:
    Animator& _animator;
};

/// The result of a chapter run. Its parts come in one after another; confirming packs the rewards into the bag, and
/// then hands the run back to whoever showed it, with the popup still up.
class WinLosePopup final : public PopupBase<WinLosePopupData> {
public:
    static constexpr PopupKey Key = "Popup_Win_Loose";

    struct Deps {
        const WinLosePopupAnimationConfig& config;
        const RewardDisplayService& display;
        const EquipmentVisualConfig& equipmentVisualConfig;
    };
    WinLosePopup(Node& node, Deps deps);

private:
    void OnShow(const WinLosePopupData& data) override;
    void UpdateStats(const WinLosePopupData& data);
    void InstantiateRewardViews(const WinLosePopupData& data);
    void CloseUpAroundMiddle();
    Task<> PlayShowAnimation();
    Task<> OnConfirmPressed();
    void OnViewItemsPressed();

    Deps _deps;
    Node& _title = Find("title");
    Node& _upperContainer = Find("upperContainer");
    Node& _middleContainer = Find("middleContainer");
    Button& _confirmButton;
    Node& _viewItemsButton = Find("viewItemsButton");
    RewardChestView& _chest;
    RewardBagView& _bag;
    ResultEntrance _entrance;
    PiggyBankBannerView& _piggyBanner;
};

} // namespace vg
