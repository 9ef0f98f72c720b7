#include "quests/screens/MissionPopup.h"

#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "quests/screens/QuestCardList.h"
#include "quests/screens/QuestCommands.h"

namespace vg {
namespace {

constexpr std::array<std::string_view, 4> TabNames = {"dailyRewardsTab", "dailyQuestsTab", "weeklyQuestsTab",
                                                      "achievementsTab"};
constexpr std::array<std::string_view, 4> PageNames = {"dailyRewardsPage", "dailyQuestsPage", "weeklyQuestsPage",
                                                       "achievementsPage"};

} // namespace

MissionPopup::MissionPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _tabs(Find("tabs").Add<EnumTabController<MissionTab>>()),
      _visitedDaysRow(Find("dailyRewardsPage/milestoneRow").Add<MilestoneRowView>()),
      _days(Find("dailyRewardsPage/days").Add<DayContainerView>()),
      _dailyQuests(Find("dailyQuestsPage/questList").Add<QuestCardList>()),
      _weeklyQuests(Find("weeklyQuestsPage/questList").Add<QuestCardList>()),
      _achievements(Find("achievementsPage/questList").Add<QuestCardList>()),
      _dailyQuestRow(Find("dailyQuestsPage/milestoneRow").Add<MilestoneRowView>()),
      _weeklyQuestRow(Find("weeklyQuestsPage/milestoneRow").Add<MilestoneRowView>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (std::size_t tab = 0; tab < TabNames.size(); ++tab) _tabs.AddTab(static_cast<MissionTab>(tab), TabNames[tab]);
    Listen(_tabs.OnTabSelected, this, &MissionPopup::ShowTab);
    Publish<ClaimDailyQuestCommand, GoNowFromDailyQuestCommand>(_dailyQuests);
    Publish<ClaimWeeklyQuestCommand, GoNowFromWeeklyQuestCommand>(_weeklyQuests);
    Publish<ClaimAchievementCommand, GoNowFromAchievementCommand>(_achievements);
}

template <class Claim, class GoNow> void MissionPopup::Publish(QuestCardList& list) {
    Listen(list.OnClaim, [this](const std::string& id) { _deps.router.Publish(Claim{id}); });
    Listen(list.OnGoNow, [this](const std::string& id) { _deps.router.Publish(GoNow{id}); });
}

void MissionPopup::OnShow(const MissionPopupData& data) {
    _visitedDaysRow.Initialize(data.MilestoneRowData);
    _days.Initialize(data.DayContainerData);
    _lastNotificationState = {};
    for (const std::string_view tab : TabNames) Find(tab).Find("redDot").SetActive(false);
    // The strip's own first selection must not win over the handler's choice.
    _tabs.Select(data.defaultTab);
    ShowTab(data.defaultTab);
    OnUpdate();
}

void MissionPopup::OnUpdate() {
    if (!Data().notifications) return;
    const MissionNotifications notifications = Data().notifications();
    for (std::size_t tab = 0; tab < notifications.size(); ++tab) {
        if (notifications[tab] == _lastNotificationState[tab]) continue;
        _lastNotificationState[tab] = notifications[tab];
        Find(TabNames[tab]).Find("redDot").SetActive(notifications[tab]);
    }
}

void MissionPopup::ShowTab(MissionTab tab) {
    const auto selected = static_cast<std::size_t>(tab);
    for (std::size_t page = 0; page < PageNames.size(); ++page) Find(PageNames[page]).SetActive(page == selected);
    Find<Label>("titleText").SetText(Loc::Get(TabTitleKeys[selected]));
}

} // namespace vg
