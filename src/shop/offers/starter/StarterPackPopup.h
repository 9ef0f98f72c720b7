#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardItemData.h"
#include "shop/offers/starter/StarterPackService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <array>

namespace vg {

namespace NewbiePack {

/// One day of a starter pack's tier: its rewards and whether they wait, are locked or are taken.
struct DayDisplayData {
    int dayNumber = 1;
    DayRewardState state = DayRewardState::NotPurchased;
    std::vector<RewardItemData> rewards;
};

/// One day's row of a tier: its rewards, and whether they wait, are locked or are taken.
class DayContainerView final : public Behaviour {
public:
    explicit DayContainerView(Node& node);

    void UpdateDisplay(const DayDisplayData& day);

    Signal<DayRewardState> OnDayTapped;

private:
    DayRewardState _state = DayRewardState::NotPurchased;
};

} // namespace NewbiePack

struct OfferDisplayData {
    std::string sku;
    std::string price;
    int giftValue = 0;
    bool isPurchased = false;
    std::array<NewbiePack::DayDisplayData, StarterPackPurchaseService::Days> days;

    [[nodiscard]] bool HasAnyClaimableDay() const;
};

struct StarterPackPopupData {
    std::vector<OfferDisplayData> offers;
    std::function<void(int tab)> onTabSelected;
    std::function<void(std::string sku)> onPurchaseRequested;
    std::function<void(std::string sku, int day, DayRewardState state)> onDayTapped;
};

/// The starter pack's tiers as tabs, each with its gift's value and three days of rewards, and the button that buys
/// the tier on show.
class StarterPackPopup final : public PopupBase<StarterPackPopupData> {
public:
    static constexpr PopupKey Key = "Popup_StarterPack";

    /// The tab that the popup opens on: the second of the tiers, or the only one.
    static int OpeningTab(std::size_t tiers) { return tiers > 1 ? 1 : 0; }

    explicit StarterPackPopup(Node& node);

    /// Keeps the tab on show.
    void Refresh(StarterPackPopupData data);

private:
    void OnShow(const StarterPackPopupData& data) override;
    void HandleTabClicked(int tab);
    void Redraw();
    void RedrawTabs();
    void RedrawTier();

    std::array<NewbiePack::DayContainerView*, StarterPackPurchaseService::Days> _days{};
    int _selectedTab = 0;
};

} // namespace vg
