#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "quests/screens/DayContainerView.h"
#include "quests/screens/MilestoneRowView.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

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
    MilestoneRowViewData MilestoneRowData;
    DayContainerViewData DayContainerData;
};

/// The strip of the four tabs: the selected tab's look, page and title, and a dot on each tab that has something to
/// claim, as the notification source tells every frame. It starts on the first tab.
class MissionTabController final : public Behaviour {
public:
    static constexpr std::array<std::string_view, 4> TabTitleKeys = {"Common/DailyRewards", "Missions/DailyQuests",
                                                                     "Missions/WeeklyQuests", "Missions/Achievements"};

    /// `node` holds the strip "tabs", the pages and the title.
    explicit MissionTabController(Node& node);

    void Initialize(int defaultTabIndex);
    void SetNotificationSource(std::function<MissionNotifications()> getNotifications);
    /// Nothing for the tab that is selected already.
    void HandleTabClicked(int tabIndex);
    void UpdateVisuals();
    /// Writes a dot only when its tab's state has changed.
    void UpdateNotificationIndicators();

    int SelectedTabIndex() const { return _selectedTabIndex; }
    Signal<int> OnTabSelected;

private:
    void OnUpdate() override { UpdateNotificationIndicators(); }

    std::array<Node*, 4> _tabs{};
    std::array<Node*, 4> _pages{};
    int _selectedTabIndex = 0;
    MissionNotifications _lastNotificationState{};
    std::function<MissionNotifications()> _getNotifications;
};

/// The login calendar, the daily and weekly quests and the achievements, a tab each. Holds no rules: the handler of
/// each opening fills it and runs the claims.
class MissionPopup final : public PopupBase<MissionPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Mission";

    struct Deps {
        Router& router;
    };
    MissionPopup(Node& node, Deps deps);

    QuestCardList& DailyQuestAdapter() const { return _dailyQuests; }
    QuestCardList& WeeklyQuestAdapter() const { return _weeklyQuests; }
    QuestCardList& AchievementAdapter() const { return _achievements; }
    MilestoneRowView& DailyQuestMilestoneRow() const { return _dailyQuestRow; }
    MilestoneRowView& WeeklyQuestMilestoneRow() const { return _weeklyQuestRow; }
    MissionTabController& TabController() const { return _tabs; }

    void RefreshMilestoneRow(MilestoneRowViewData data) { _visitedDaysRow.Refresh(std::move(data)); }
    void RefreshDayContainer(DayContainerViewData data) { _days.Refresh(std::move(data)); }

private:
    void OnShow(const MissionPopupData& data) override;
    /// The cards' taps go out as the commands of their tab.
    template <class Claim, class GoNow> void Publish(QuestCardList& list);

    Deps _deps;
    MissionTabController& _tabs;
    MilestoneRowView& _visitedDaysRow;
    DayContainerView& _days;
    QuestCardList& _dailyQuests;
    QuestCardList& _weeklyQuests;
    QuestCardList& _achievements;
    MilestoneRowView& _dailyQuestRow;
    MilestoneRowView& _weeklyQuestRow;
};

} // namespace vg
