#pragma once

#include "quests/screens/DayContainerView.h"
#include "quests/screens/MilestoneRowView.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/widgets/EnumTabController.h"

#include <array>
#include <functional>

namespace vg {

class QuestCardList;
class Router;

/// The four tabs, in their order on the strip.
enum class MissionTab { DailyRewards, DailyQuests, WeeklyQuests, Achievements };

/// Which tabs have something to claim, in the order of `MissionTab`.
using MissionNotifications = std::array<bool, 4>;

struct MissionPopupData {
    MissionTab defaultTab = MissionTab::DailyRewards;
    std::function<MissionNotifications()> notifications;
    MilestoneRowViewData MilestoneRowData;
    DayContainerViewData DayContainerData;
};

/// The login calendar, the daily and weekly quests and the achievements, a tab each. Holds no rules: the handler of
/// each opening fills it and runs the claims.
class MissionPopup final : public PopupBase<MissionPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Mission";

    static constexpr std::array<std::string_view, 4> TabTitleKeys = {"Common/DailyRewards", "Missions/DailyQuests",
                                                                     "Missions/WeeklyQuests", "Missions/Achievements"};

    struct Deps {
        Router& router;
    };
    MissionPopup(Node& node, Deps deps);

    QuestCardList& DailyQuestAdapter() const { return _dailyQuests; }
    QuestCardList& WeeklyQuestAdapter() const { return _weeklyQuests; }
    QuestCardList& AchievementAdapter() const { return _achievements; }
    MilestoneRowView& DailyQuestMilestoneRow() const { return _dailyQuestRow; }
    MilestoneRowView& WeeklyQuestMilestoneRow() const { return _weeklyQuestRow; }

    void RefreshMilestoneRow(MilestoneRowViewData data) { _visitedDaysRow.Refresh(std::move(data)); }
    void RefreshDayContainer(DayContainerViewData data) { _days.Refresh(std::move(data)); }

private:
    void OnShow(const MissionPopupData& data) override;
    void OnUpdate() override;
    void ShowTab(MissionTab tab);
    /// The cards' taps go out as the commands of their tab.
    template <class Claim, class GoNow> void Publish(QuestCardList& list);

    Deps _deps;
    EnumTabController<MissionTab>& _tabs;
    MilestoneRowView& _visitedDaysRow;
    DayContainerView& _days;
    QuestCardList& _dailyQuests;
    QuestCardList& _weeklyQuests;
    QuestCardList& _achievements;
    MilestoneRowView& _dailyQuestRow;
    MilestoneRowView& _weeklyQuestRow;
    MissionNotifications _lastNotificationState{};
};

} // namespace vg
