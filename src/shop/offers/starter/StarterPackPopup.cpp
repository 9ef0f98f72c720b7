/*
 * Draws the starter pack's tiers as tabs, with the day rows, price and header of the selected one.
 * The constructor wires the buttons once, while OnShow and Refresh draw whatever data is current.
 * The selected tab decides both what is drawn and which SKU a tap reports. Taps leave through the
 * callbacks in the data, and their outcome comes back as new data through Refresh.
 */
#include "shop/offers/starter/StarterPackPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/SelectedLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vg {

namespace NewbiePack {

DayContainerView::DayContainerView(Node& node) : Behaviour(node) {
    // Reports the state last drawn, so the reply fits what the player saw.
    Listen(Find<Button>("claimButton").OnClick, [this] { OnDayTapped.Emit(_state); });
}

void DayContainerView::UpdateDisplay(const DayDisplayData& day) {
    _state = day.state;
    const bool isClaimable = day.state == DayRewardState::Claimable;
    const bool isClaimed = day.state == DayRewardState::Claimed;
    Find<Label>("dayText").SetText(Loc::Format("NewbiePack/Day", day.dayNumber));
    Find("claimableLook").SetActive(isClaimable);
    // Everything but a claimable day takes the locked look, so a claimed day shows it together
    // with the claimed overlay.
    Find("lockedLook").SetActive(!isClaimable);
    Find("redDot").SetActive(isClaimable);
    Find("claimedOverlay").SetActive(isClaimed);
    Find("rewardOutline").SetActive(day.state == DayRewardState::NotPurchased || day.state == DayRewardState::Locked);
    // Locked and unbought days still take taps, because the handler answers those with a message.
    Find<Button>("claimButton").SetInteractable(!isClaimed);
    ShowRewardTiles(Find("rewardSlots"), day.rewards,
                    isClaimed     ? RewardItemView::State::Claimed
                    : isClaimable ? RewardItemView::State::Claimable
                                  : RewardItemView::State::Locked);
}

} // namespace NewbiePack

// Lets a tab carry a red dot for a waiting day while another tier is on show.
bool OfferDisplayData::HasAnyClaimableDay() const {
    return std::ranges::any_of(days, [](const auto& day) { return day.state == DayRewardState::Claimable; });
}

StarterPackPopup::StarterPackPopup(Node& node) : PopupBase(node) {
    for (int day = 0; day < StarterPackPurchaseService::Days; ++day) {
        // Nodes are named from day1 but the array starts at 0, hence day + 1 here and in the
        // callback: index 2 is node day3 and reports day 3.
        _days[day] = &Find(fmt::format("day{}", day + 1)).GetOrAdd<NewbiePack::DayContainerView>();
        Listen(_days[day]->OnDayTapped, [this, day](DayRewardState state) {
            // The offers are looked up at the tap, not captured, since Refresh replaces them.
            const auto& offers = Data().offers;
            if (_selectedTab < std::ssize(offers) && Data().onDayTapped)
                Data().onDayTapped(offers[_selectedTab].sku, day + 1, state);
        });
    }
    // The tabs share the constant of the days, so tab0 to tab2 are wired and a popup can offer
    // three tiers at most.
    for (int tab = 0; tab < StarterPackPurchaseService::Days; ++tab)
        OnTap(fmt::format("tab{}", tab), [this, tab] { HandleTabClicked(tab); });
    OnTap("purchaseButton", [this] {
        const auto& offers = Data().offers;
        if (_selectedTab < std::ssize(offers) && !offers[_selectedTab].isPurchased && Data().onPurchaseRequested)
            Data().onPurchaseRequested(offers[_selectedTab].sku);
    });
}

void StarterPackPopup::OnShow(const StarterPackPopupData& data) {
    // Each showing starts on the opening tab, whatever was selected before.
    _selectedTab = OpeningTab(data.offers.size());
    Redraw();
}

void StarterPackPopup::Refresh(StarterPackPopupData data) {
    Data() = std::move(data);
    Redraw();
}

void StarterPackPopup::HandleTabClicked(int tab) {
    // A tap on the open tab ends here, so it doesn't log another view.
    if (tab == _selectedTab || tab >= std::ssize(Data().offers)) return;
    _selectedTab = tab;
    RedrawTabs();
    RedrawTier();
    if (Data().onTabSelected) Data().onTabSelected(tab);
}

void StarterPackPopup::Redraw() {
    RedrawTabs();
    RedrawTier();
}

void StarterPackPopup::RedrawTabs() {
    const auto& offers = Data().offers;
    for (int index = 0; index < StarterPackPurchaseService::Days; ++index) {
        Node& tab = Find(fmt::format("tab{}", index));
        tab.SetActive(index < std::ssize(offers));
        // A tab without a tier is already hidden, and going on would read past the end of the
        // offers.
        if (index >= std::ssize(offers)) continue;
        ShowSelected(tab, index == _selectedTab);
        tab.Find<Label>("label").SetText(offers[index].price);
        tab.Find("redDot").SetActive(offers[index].HasAnyClaimableDay());
    }
    Find("tabs").SetActive(offers.size() > 1);
    // Each tier has its own header; for a tier without one the header stays as it was.
    const auto& headers = Find("headerArt").Children();
    // On tab 1 of three headers, the second is shown and the other two are hidden.
    if (_selectedTab < std::ssize(headers))
        for (std::size_t index = 0; index < headers.size(); ++index)
            headers[index]->SetActive(std::cmp_equal(index, _selectedTab));
}

void StarterPackPopup::RedrawTier() {
    const auto& offers = Data().offers;
    // With no tiers the selected index 0 is already out of range, and the nodes stay as they were.
    if (_selectedTab >= std::ssize(offers)) return;
    const OfferDisplayData& offer = offers[_selectedTab];
    Find<Label>("giftValueText").SetText(Loc::Format("NewbiePack/ValueGift3DaysIn", offer.giftValue));
    // Every row is drawn again, so none keeps the state of the tier shown before.
    for (int day = 0; day < StarterPackPurchaseService::Days; ++day) _days[day]->UpdateDisplay(offer.days[day]);
    Find("purchaseButton").SetActive(!offer.isPurchased);
    Find<Label>("purchaseButton/label").SetText(offer.price);
    Find("purchasedText").SetActive(offer.isPurchased);
}

} // namespace vg
