/*
 * Decides which tab of the menu's bar is current and announces each change with
 * FooterTabChangedEvent. Clicks and navigation commands meet in OnTabClicked, which answers a
 * locked tab with a message and hands an open one to SelectTab. Lock looks are polled in every
 * update, so an unlock shows without a signal of its own. The highlight is placed by anchors that
 * count only the tabs added so far, which is why adding a tab places it again.
 */
#include "menu/frame/FooterController.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/enums/ChallengeType.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/frame/ShopNotificationButton.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/SelectedLook.h"

#include <algorithm>
#include <span>
#include <variant>

namespace vg {
namespace {

constexpr std::string_view Tag = "FOOTER";
constexpr float HighlightMoveSeconds = 0.3f;
/// The bar settles this long after the menu starts; then the highlight is put under the current tab.
constexpr float InitialLayoutSeconds = 0.3f;

int IndexOf(MainMenuTab tab) { return static_cast<int>(tab); }

struct TabInfo {
    MainMenuTab tab;
    std::string_view node;
    UIAnalytics::Tap tapName;
    std::optional<FtueTriggerId> lockedUntil;
};

// InfoOf uses the enum's value as the index, so the rows must stand in the enum's order; a row out
// of place would give a tab another one's node and lock. Without a trigger, as for battle, the tab
// is never locked.
constexpr TabInfo Tabs[] = {
    {MainMenuTab::Shop, "shopTab", UIAnalytics::Tap::Quiet("tab_shop"), FtueTriggerId::ShopUnlock},
    {MainMenuTab::Equipment, "equipmentTab", UIAnalytics::Tap::Quiet("tab_equipment"), FtueTriggerId::EquipmentUnlock},
    {MainMenuTab::Battle, "battleTab", UIAnalytics::Tap::Quiet("tab_battle"), std::nullopt},
    {MainMenuTab::Trial, "trialTab", UIAnalytics::Tap::Quiet("tab_trial"), FtueTriggerId::TrialUnlock},
    {MainMenuTab::Evolution, "evolutionTab", UIAnalytics::Tap::Quiet("tab_evolution"), FtueTriggerId::EvolutionUnlock},
};

const TabInfo& InfoOf(MainMenuTab tab) { return Tabs[static_cast<std::size_t>(tab)]; }

/// Where the player makes that kind of progress.
std::variant<MainMenuTab, ShopSection> DestinationOf(ChallengeType type) {
    using enum ChallengeType;
    // The type held by the result tells the caller whether to open a tab or the shop at a section.
    // A type without a case of its own lands on the equipment tab, and so would a newly added one.
    switch (type) {
    case Login:
    case XpLevel:
    case Kills:
    case ChapterCleared:
    case PlayChapter:
    case ClaimVeilgateWatch:
    case ClaimInstantCollect:
    case PurchaseWatchEnergy:
    case MakePurchase:
    case DefeatBoss:
    case VeilgateGold: return MainMenuTab::Battle;
    case Evolution:
    case MajorEvolution: return MainMenuTab::Evolution;
    case BeatCoinCave:
    case AttemptSkyscraper:
    case ReachSkyscraperFloor: return MainMenuTab::Trial;
    case GoldObtained: return ShopSection::Coins;
    case GemsObtained:
    case MakeIAPPurchase:
    case SpendGems: return ShopSection::GemIAP;
    case ChestsOpened:
    case BuyFromShop:
    case GetSingleQuality:
    case GetEquipment:
    case GetEpicEquipment: return ShopSection::BasicSupplies;
    default: return MainMenuTab::Equipment;
    }
}

} // namespace

FooterController::FooterController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // A check that says no keeps the battle dot dark. An empty function would mean something else:
    // that a screen lights the dot.
    AddTab(MainMenuTab::Battle, [] { return false; });
    Find("shopTab").Add<ShopNotificationButton>();

    Router& router = _deps.router;
    // The section is not read here; the footer only brings the shop tab to the front.
    Keep(router.Subscribe<ScrollToShopSectionCommand>([this] { OnTabClicked(MainMenuTab::Shop, false); }));
    Keep(router.Subscribe<NavigateToTabCommand>(
        [this](const NavigateToTabCommand& go) { OnTabClicked(go.tab, false); }));
    Keep(router.Subscribe<NavigateFromChallengeTypeCommand>(this, &FooterController::HandleNavigateFromChallengeType));
}

// Meant to be called once for each tab, since every call adds another click listener to the
// button.
void FooterController::AddTab(MainMenuTab tab, std::function<bool()> hasNotification) {
    Node& node = Find(InfoOf(tab).node);
    TabOf(tab) = {&node, &node.Find("unselected/icon"), &node.Find("lock"), &node.Find("redDot"),
                  std::move(hasNotification)};
    node.SetActive(true);
    ShowSelected(node, tab == _currentTab);
    Listen(node.Get<Button>().OnClick, [this, tab] { OnTabClicked(tab, true); });
    // One more tab changes both the width of a place and how many tabs stand to the left of the
    // current one.
    MoveHighlightBackground(false);
}

void FooterController::OnStart() {
    Spawn(PlaceHighlightOnceLaidOut());
    // Gives listeners the first tab, for which SelectTab would not publish, as it is already
    // current.
    _deps.router.Publish(FooterTabChangedEvent{_currentTab});
}

Task<> FooterController::PlaceHighlightOnceLaidOut() {
    co_await Delay(InitialLayoutSeconds);
    MoveHighlightBackground(false);
}

void FooterController::OnUpdate() { RefreshTabLockStates(); }

// Where a screen lights the dot itself, the footer switches the image and not the node, so the
// screen's own setting outlasts the lock.
void FooterController::RefreshTabLockStates() {
    for (const TabInfo& info : Tabs) {
        const FooterTab& tab = TabOf(info.tab);
        // Tabs that were not added have null pointers in their slot.
        if (!tab.node) continue;
        const bool isLocked = TryGetTabUnlockLevel(info.tab).has_value();
        tab.icon->SetActive(!isLocked);
        tab.lock->SetActive(isLocked);
        // A locked tab never wears its dot. A screen that lights the dot itself leaves the footer only the lock.
        if (tab.hasNotification)
            tab.dot->SetActive(!isLocked && tab.hasNotification());
        else if (auto& dot = tab.dot->Get<Image>(); dot.IsEnabled() == isLocked)
            dot.SetEnabled(!isLocked);
    }
}

void FooterController::OnTabClicked(MainMenuTab tab, bool animated) {
    GameLogger::Log(Tag, "[FooterController] OnTabClicked index={0}, currentTab={1}", IndexOf(tab),
                    IndexOf(_currentTab));
    // The lock is tested only here. SelectTab does not ask again, so every way to a tab has to
    // come through this method.
    if (const auto level = TryGetTabUnlockLevel(tab)) {
        GameLogger::Log(Tag, "[FooterController] Tab {0} is locked (unlocks at level {1})", IndexOf(tab), *level);
        return ShowUnlockMessage(*level);
    }
    SelectTab(tab, animated);
}

void FooterController::ShowUnlockMessage(int unlockLevel) {
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Format(LocKeys::UnlocksAtChapter, unlockLevel)});
}

// Needs a tab that was added, as the node is not tested. SelectTab checks the new tab, and the
// current one was either added in the constructor or checked when it was selected.
void FooterController::SetTabState(MainMenuTab tab, bool isSelected) { ShowSelected(*TabOf(tab).node, isSelected); }

void FooterController::SelectTab(MainMenuTab tab, bool animated) {
    const int index = IndexOf(tab);
    // The range comes first because TabOf indexes without a check. The current tab and one not yet
    // added are turned away too, so neither sends an event.
    if (index < 0 || index >= std::ssize(_tabs) || tab == _currentTab || !TabOf(tab).node) {
        GameLogger::Log(Tag, "[FooterController] SelectTab skipped - index={0}, tabsLength={1}, currentTab={2}", index,
                        std::ssize(_tabs), IndexOf(_currentTab));
        return;
    }
    GameLogger::Log(Tag, "[FooterController] SelectTab executing - switching from {0} to {1}", IndexOf(_currentTab),
                    index);
    UIAnalytics::Track(UIAnalytics::Screen::Battle, InfoOf(tab).tapName);
    SetTabState(_currentTab, false);
    SetTabState(tab, true);
    // Spawned before the current tab changes, but it waits a frame before it reads that field, so
    // it moves to the new tab.
    Spawn(MoveHighlightAfterLayout(animated));
    _currentTab = tab;
    _deps.router.Publish(FooterTabChangedEvent{tab});
}

void FooterController::HandleNavigateFromChallengeType(const NavigateFromChallengeTypeCommand& command) {
    GameLogger::Log(Tag, "[FooterController] HandleNavigateFromChallengeType received: {0}",
                    static_cast<int>(command.challengeType));
    // A value without a name would fall to the default of DestinationOf and open the equipment
    // tab, so it is dropped first.
    if (EnumName(command.challengeType).empty()) return;
    const auto destination = DestinationOf(command.challengeType);
    // Null when the destination is a tab. SpendGems, for one, gives ShopSection::GemIAP: the shop
    // tab is asked for first, then the section.
    const auto* section = std::get_if<ShopSection>(&destination);
    OnTabClicked(section ? MainMenuTab::Shop : std::get<MainMenuTab>(destination), false);
    // Also when the shop is locked; the footer hears the command too, and only says so again.
    if (section) _deps.router.Publish(ScrollToShopSectionCommand{*section});
}

std::optional<int> FooterController::TryGetTabUnlockLevel(MainMenuTab tab) const {
    // A tab that the bar doesn't have is never locked; the selection turns it away.
    if (IndexOf(tab) < 0 || IndexOf(tab) >= std::ssize(Tabs)) return std::nullopt;
    const auto trigger = InfoOf(tab).lockedUntil;
    return trigger ? _deps.unlocks.TryGetUnlockLevel(*trigger) : std::nullopt;
}

Task<> FooterController::MoveHighlightAfterLayout(bool animated) {
    co_await NextFrame();
    MoveHighlightBackground(animated);
}

void FooterController::MoveHighlightBackground(bool animated) {
    // With shop, equipment and battle added and battle current, two tabs stand to the left, so the
    // place is 2 of 3 and the anchors run from 2/3 to 1. Without equipment it is place 1 of 2,
    // from 1/2 to 1.
    const auto tabsToTheLeft = std::span(_tabs).first(static_cast<std::size_t>(_currentTab));
    const auto place = static_cast<float>(std::ranges::count_if(tabsToTheLeft, &FooterTab::node));
    // Stopped on both paths, or a running move would go on overwriting the place set here.
    _highlightMove.Stop();
    if (!animated) return PlaceHighlight(place);
    // Starts from the last place drawn, so a move cut short goes on from where it was. OutBack
    // runs a little past the target before it settles.
    _highlightMove = Tweens::Value(GetNode(), _highlightPlace, place, HighlightMoveSeconds, [this](float at) {
                         PlaceHighlight(at);
                     }).Eased(Ease::OutBack);
}

void FooterController::PlaceHighlight(float place) {
    // Never zero, because the constructor adds the battle tab before the highlight is first
    // placed.
    const auto count = static_cast<float>(std::ranges::count_if(_tabs, &FooterTab::node));
    _highlightPlace = place;
    _highlightBackground.SetAnchors({place / count, 0}, {(place + 1) / count, 1});
}

} // namespace vg
