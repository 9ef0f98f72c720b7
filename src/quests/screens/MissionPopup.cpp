/*
 * Drives the tab strip and wires the popup's views to the outside. A tap on a tab changes the
 * selected index, redraws the strip and then tells listeners, while the dots follow a callback
 * that is polled separately. The popup adds its view behaviours to fixed nodes and turns card
 * signals into router commands, one pair of command types for each list. Showing the popup fills
 * the login calendar only; the quest lists and their milestone rows are reached through accessors
 * and filled by the tab handlers.
 */
#include "quests/screens/MissionPopup.h"

#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "quests/screens/QuestCardList.h"
#include "quests/screens/QuestCommands.h"
#include "ui/widgets/SelectedLook.h"

namespace vg {
namespace {

// The position in this array, in PageNames and in TabTitleKeys is the MissionTab value, so all of
// them must change together.
constexpr std::array<std::string_view, 4> TabNames = {"dailyRewardsTab", "dailyQuestsTab", "weeklyQuestsTab",
                                                      "achievementsTab"};
constexpr std::array<std::string_view, 4> PageNames = {"dailyRewardsPage", "dailyQuestsPage", "weeklyQuestsPage",
                                                       "achievementsPage"};

} // namespace

MissionTabController::MissionTabController(Node& node) : Behaviour(node) {
    for (std::size_t tab = 0; tab < TabNames.size(); ++tab) {
        _tabs[tab] = &Find("tabs").Find(TabNames[tab]);
        _pages[tab] = &Find(PageNames[tab]);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        Listen(_tabs[tab]->GetInChildren<Button>().OnClick, [this, tab] {
            if (IsRunning()) HandleTabClicked(static_cast<int>(tab));
        });
        // Matches the all-false start of _lastNotificationState. A dot left on here would stay
        // lit, because a state that is still false counts as unchanged and is not written.
        _tabs[tab]->Find("redDot").SetActive(false);
    }
    UpdateVisuals();
}

// Does not emit OnTabSelected: choosing the first tab is not reported as a player's selection.
void MissionTabController::Initialize(int defaultTabIndex) {
    _selectedTabIndex = defaultTabIndex;
    UpdateVisuals();
}

void MissionTabController::SetNotificationSource(std::function<MissionNotifications()> getNotifications) {
    _getNotifications = std::move(getNotifications);
}

void MissionTabController::HandleTabClicked(int tabIndex) {
    if (tabIndex == _selectedTabIndex) return;
    _selectedTabIndex = tabIndex;
    UpdateVisuals();
    // Emitted last, so listeners find the new index and the new page already in place.
    OnTabSelected.Emit(tabIndex);
}

void MissionTabController::UpdateVisuals() {
    for (std::size_t tab = 0; tab < _tabs.size(); ++tab) {
        const bool selected = static_cast<int>(tab) == _selectedTabIndex;
        ShowSelected(*_tabs[tab], selected);
        _pages[tab]->SetActive(selected);
    }
    // The index is used unchecked, so callers must pass 0 to 3.
    Find<Label>("titleText").SetText(Loc::Get(TabTitleKeys[static_cast<std::size_t>(_selectedTabIndex)]));
}

void MissionTabController::UpdateNotificationIndicators() {
    // Until a source is set the dots stay as the constructor left them.
    if (!_getNotifications) return;
    const MissionNotifications notifications = _getNotifications();
    for (std::size_t tab = 0; tab < notifications.size(); ++tab) {
        if (notifications[tab] == _lastNotificationState[tab]) continue;
        _lastNotificationState[tab] = notifications[tab];
        _tabs[tab]->Find("redDot").SetActive(notifications[tab]);
    }
}

// The views are found and added in the initializer list because the members are references. They
// are initialized in the order of their declaration, so _tabs exists before any list or row.
MissionPopup::MissionPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _tabs(node.Add<MissionTabController>()),
      _visitedDaysRow(Find("dailyRewardsPage/milestoneRow").Add<MilestoneRowView>()),
      _days(Find("dailyRewardsPage/days").Add<DayContainerView>()),
      _dailyQuests(Find("dailyQuestsPage/questList").Add<QuestCardList>()),
      _weeklyQuests(Find("weeklyQuestsPage/questList").Add<QuestCardList>()),
      _achievements(Find("achievementsPage/questList").Add<QuestCardList>()),
      _dailyQuestRow(Find("dailyQuestsPage/milestoneRow").Add<MilestoneRowView>()),
      _weeklyQuestRow(Find("weeklyQuestsPage/milestoneRow").Add<MilestoneRowView>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    Publish<ClaimDailyQuestCommand, GoNowFromDailyQuestCommand>(_dailyQuests);
    Publish<ClaimWeeklyQuestCommand, GoNowFromWeeklyQuestCommand>(_weeklyQuests);
    Publish<ClaimAchievementCommand, GoNowFromAchievementCommand>(_achievements);
}

// The signal carries only the card's id. The template arguments decide which command it becomes,
// so one QuestCardList type serves all three tabs.
template <class Claim, class GoNow> void MissionPopup::Publish(QuestCardList& list) {
    Listen(list.OnClaim, [this](const std::string& id) { _deps.router.Publish(Claim{id}); });
    Listen(list.OnGoNow, [this](const std::string& id) { _deps.router.Publish(GoNow{id}); });
}

void MissionPopup::OnShow(const MissionPopupData& data) {
    _visitedDaysRow.Initialize(data.MilestoneRowData);
    _days.Initialize(data.DayContainerData);
}

} // namespace vg
