#pragma once

#include "base/Subscription.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "meta/model/rewards/RewardSource.h"
#include "quests/screens/MilestoneRowView.h"
#include "quests/screens/QuestCardList.h"

#include <memory>
#include <string>
#include <string_view>

namespace vg {

class AchievementsDataRepo;
class AchievementsService;
class BasicRewardHandler;
class MissionPopup;
class PeriodicQuestRepo;
class PeriodicQuestService;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
struct RewardItem;
template <class T> class Factory;

/// The tiles of configured rewards, leaving out what is no reward.
std::vector<RewardItemData> ToRewardTiles(const RewardFactory& factory, const RewardDisplayService& display,
                                          const std::vector<RewardItem>& items);

/// What every tab of the missions popup is given by the handler of the opening.
struct QuestTabContext {
    TaskScope& owner; ///< Runs the claims, and ends with the opening.
    MissionPopup& popup;
    RewardFactory& factory;
    RewardDisplayService& display;
    RewardGrantService& grants;
    const Factory<BasicRewardHandler>& rewardHandler;
    Router& router;
};

/// The daily or the weekly tab: its cards, its row of ribbon chests, the claims and the way to each quest's screen.
/// One for each opening of the popup.
class PeriodicQuestHandler final {
public:
    struct Setup {
        PeriodicQuestService& service;
        PeriodicQuestRepo& repo;
        QuestCardList& list;
        MilestoneRowView& milestoneRow;
        std::string (*descriptionKey)(std::string_view questId); ///< The text key of a quest's description.
        std::string_view logName;                                ///< The handler's name in log lines.
        std::string_view tag;
        RewardSource chestSource;
    };
    /// Follows the claims and the go-nows that the tab's cards publish as `Claim` and `GoNow`.
    template <class Claim, class GoNow>
    static std::unique_ptr<PeriodicQuestHandler> Create(QuestTabContext context, Setup setup) {
        auto handler = std::make_unique<PeriodicQuestHandler>(context, setup);
        handler->_subscriptions.push_back(context.router.Subscribe<Claim>(context.owner.Bind(
            [tab = handler.get()](const Claim& command) { return tab->HandleClaimClicked(command.QuestId); })));
        handler->_subscriptions.push_back(context.router.Subscribe<GoNow>(context.owner.Bind(
            [tab = handler.get()](const GoNow& command) { tab->HandleGoNowClicked(command.QuestId); })));
        return handler;
    }
    PeriodicQuestHandler(QuestTabContext context, Setup setup);

    std::vector<QuestCardModel> BuildQuestList() const;
    MilestoneRowViewData BuildMilestoneRowData();
    void Refresh();

private:
    Task<> HandleClaimClicked(std::string questId);
    void HandleGoNowClicked(const std::string& questId);
    Task<> HandleMilestoneClaim(int ribbonStep);

    QuestTabContext _context;
    Setup _setup;
    Subscriptions _subscriptions;
};
using DailyQuestHandler = PeriodicQuestHandler;
using WeeklyQuestHandler = PeriodicQuestHandler;

/// The achievements tab: one card for each counter, showing the tier that matters now.
class AchievementHandler final {
public:
    struct Deps {
        AchievementsService& service;
        AchievementsDataRepo& repo;
    };
    AchievementHandler(Deps deps, QuestTabContext context);

    std::vector<QuestCardModel> BuildAchievementList() const;
    void Refresh();

private:
    Task<> HandleClaimClicked(std::string achievementId);
    void HandleGoNowClicked(const std::string& achievementId);

    QuestTabContext _context;
    AchievementsService& _service;
    Subscriptions _subscriptions;
};

} // namespace vg
