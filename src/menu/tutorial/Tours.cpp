/*
 * Holds the tours for evolution, shop, equipment and patrol as constant tables, together with the
 * small functions that their steps point to. FindTour picks a tour by its trigger, and
 * TutorialActions passes it on to TourHandler to be played. The functions keep nothing between
 * calls: what they need comes from the Resolver they are given, and most of what they report goes
 * out through the EventBus. Tours, steps and names have static storage, so the spans and pointers
 * between them stay valid for the whole run.
 */
#include "menu/tutorial/Tours.h"

#include "base/container/Resolver.h"
#include "base/signals/Router.h"
#include "core/messages/EventBus.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/messages/TrackingMessages.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/screens/equipment/EquipmentScreenController.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "platform/attribution/IAttributionService.h"
#include "shop/screen/ShopScreenMessages.h"
#include "ui/widgets/HighlightTarget.h"

#include <algorithm>

namespace vg {
namespace {

using enum HighlightTargetId;

constexpr HighlightVisualSettings OnIcon{.bubbleScale = 1, .bubbleScaleUpValue = 0.5f, .bubblePulseFadeOut = 0.8f};
// A button that does what the tour teaches gets a bigger ring, and the finger comes from below.
constexpr HighlightVisualSettings OnButton{.bubbleScale = 1.5f,
                                           .bubbleScaleUpValue = 0.5f,
                                           .bubblePulseFadeOut = 0.8f,
                                           .handScale = 0.8f,
                                           .forceHandPointingUp = true};

// Turns a list's pair of scroll messages into the one function that a step's setScrolling takes.
// Both types must be named by the user, as neither can be deduced from the argument.
template <class Enable, class Disable> void SetScrolling(bool enabled) {
    enabled ? EventBus::Publish(Enable{}) : EventBus::Publish(Disable{});
}

// Runs on the tap on the shop's icon, so that the chest's section is scrolled to before the next
// step needs its key button.
void ScrollToFirstChest(Resolver&) {
    EventBus::Publish(ScrollToShopSectionCommand{ShopSection::BasicSupplies, {.instant = true, .offset = 400}});
}

// Once the pistol is worn, or gone into a merge, there is nothing left to put on.
bool HasPistolToWear(Resolver& services) {
    // One copy that isn't worn is enough. With no items at all the answer is no, and the tour ends
    // before the pistol's step.
    return std::ranges::any_of(services.Get<EquipmentDataRepo>().GetData().items, [](const EquipmentItemData& item) {
        return !item.IsEquipped && item.ItemId == EquipmentScreenController::TourItemId;
    });
}

// The first step's button is there only while the step can be bought; short of coins, a tap on it says so.
bool CanBuyFirstEvolution(Resolver& services) {
    // The check for an empty track has to come first, as front() needs a cell. Only the first cell
    // counts: a later one that could be bought doesn't make the step possible.
    const EvolutionTrack track = services.Get<MetaProgressionService>().BuildTrack();
    return !track.cells.empty() && track.cells.front().evolutionState == EvolutionState::Available;
}

// Number 43 follows the key step's own pair, 41 for "common_key_visible" and 42 for
// "common_key_end"; the chest's reveal then takes 44.
void ReportFirstChest(Resolver&) { EventBus::Publish(FTUEStepCommand{"first_chest_open", 43}); }

void ReportFirstChestRevealed(Resolver&) { EventBus::Publish(FTUEStepCommand{"first_chest_end", 44}); }

// The pistol has been found: its cell leads no tour any more.
void DropPistolTag(Resolver& services) {
    if (Node* pistol = services.Get<HighlightTargets>().Find(EquipmentPistolItem))
        pistol->Get<HighlightTarget>().SetTargetId(HighlightTargetId::None);
}

void ReportCompletion(Resolver& services) { services.Get<IAttributionService>().LogTutorialCompletion(); }

// What the message carries is ignored, since its arrival is all that counts. The Subscription goes
// to the caller, who decides how long to listen.
template <class Message> Subscription On(Router& router, std::function<void()> done) {
    return router.Subscribe<Message>([done = std::move(done)] { done(); });
}

constexpr auto ScrollEvolution = SetScrolling<EnableScrollCommand, DisableScrollCommand>;
constexpr auto ScrollShop = SetScrolling<EnableShopScrollCommand, DisableShopScrollCommand>;
constexpr auto ScrollGear = SetScrolling<EnableEquipmentScrollCommand, DisableEquipmentScrollCommand>;

// The funnel numbers run on without a gap: 29 and 30 for the icon, 31 and 32 for the item, 33 and
// 34 for the button. Because the button follows at once, an evolution that can't be bought keeps
// the item's highlight from showing as well.
constexpr TourStep EvolutionSteps[] = {
    {EvoButton, OnIcon, "evo_icon", 29},
    {.target = EvoFirstItem,
     .look = OnIcon,
     .funnelName = "evo_minor",
     .funnelIndex = 31,
     .setScrolling = ScrollEvolution,
     .stage = "ShowEvolutionItemHighlight"},
    {.target = EvoFirstItemBuyButton,
     .look = OnButton,
     .funnelName = "evo_upgrade",
     .funnelIndex = 33,
     .setScrolling = ScrollEvolution,
     .isPossible = CanBuyFirstEvolution,
     .followsAtOnce = true,
     .inSameHighlight = true},
};

// The first row goes by position: its two nulls are setScrolling and isPossible, which puts
// ScrollToFirstChest in onTapped. A member added to TourStep ahead of onTapped would shift it.
constexpr TourStep ShopSteps[] = {
    {ShopButton, OnIcon, "shop_icon", 39, nullptr, nullptr, ScrollToFirstChest},
    {.target = ShopBasicKeyButton,
     .look = OnButton,
     .funnelName = "common_key",
     .funnelIndex = 41,
     .setScrolling = ScrollShop,
     .onTapped = ReportFirstChest,
     .inSameHighlight = true},
};

// Completion hangs on the tap of the last button, so a tour that ends before it reports none.
constexpr TourStep EquipmentSteps[] = {
    {EquipmentButton, OnIcon, "eqp_icon", 47},
    {.target = EquipmentPistolItem,
     .look = OnIcon,
     .funnelName = "first_eqp",
     .funnelIndex = 49,
     .setScrolling = ScrollGear,
     .isPossible = HasPistolToWear,
     .onTapped = DropPistolTag,
     .stage = "ShowEquipmentItemHighlight"},
    {.target = EquipmentEquipButton,
     .look = OnButton,
     .funnelName = "equip_button",
     .funnelIndex = 51,
     .onTapped = ReportCompletion,
     .stage = "ShowEquipButtonHighlight"},
};

void ReportPatrolReward(Resolver&) { EventBus::Publish(FTUEStepCommand{"patrol_reward_end", 63}); }

// The step without a funnel name takes no number, so the count starts at the patrol's icon: 59 and
// 60, then 61 and 62 for the claim, and 63 once the claim's highlight has gone.
constexpr TourStep PatrolSteps[] = {
    // The gear's tour ends on its own tab, from where the patrol's badge is out of sight.
    {.target = BattleButton, .look = OnIcon, .afterTourOf = FtueTriggerId::EquipmentUnlock},
    {.target = PatrolButton, .look = OnIcon, .funnelName = "patrol_icon", .funnelIndex = 59, .inSameHighlight = true},
    {.target = PatrolClaimButton,
     .look = OnButton,
     .funnelName = "patrol_claim",
     .funnelIndex = 61,
     .onClosed = ReportPatrolReward,
     .stage = "ShowPatrolClaimButtonHighlight"},
};

// Both of the shop's steps are opening steps, so the wait for the chest starts only after the
// key's step has played. For the patrol it is the first 2 of 3: a claim button that can't be found
// is logged, and the tour still ends with the claimed message.
constexpr Tour Tours[] = {
    {FtueTriggerId::EvolutionUnlock, "EvolutionHighlightAction", EvolutionSteps},
    // Over once the first chest, which the key opens, has shown what it held.
    {FtueTriggerId::ShopUnlock, "ShopHighlightAction", ShopSteps, std::size(ShopSteps),
     On<ChestAnimationCompleteCommand>, ReportFirstChestRevealed},
    {FtueTriggerId::EquipmentUnlock, "EquipmentHighlightAction", EquipmentSteps},
    {FtueTriggerId::PatrolUnlock, "PatrolHighlightAction", PatrolSteps, 2, On<PatrolRewardClaimedCommand>},
};

} // namespace

const Tour* FindTour(FtueTriggerId trigger) {
    // A search that fails gives the end of the array, not null, so it is translated here. The
    // first match wins, so a trigger should stand in the table once.
    const auto tour = std::ranges::find(Tours, trigger, &Tour::trigger);
    return tour == std::end(Tours) ? nullptr : tour;
}

} // namespace vg
