#pragma once

#include "base/container/Handler.h"
#include "quests/screens/SevenDayChallengePopup.h"

namespace vg {

class BasicRewardHandler;
class ITimestampProvider;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
class SevenDayChallengeDataRepo;
class SevenDayChallengeService;
class SevenDayChallengeSyncService;
struct RewardItem;

/// One opening of the seven-day challenge: feeds the popup, runs the claims, and follows every change of the record.
class SevenDayChallengeHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        SevenDayChallengeService& challenge;
        SevenDayChallengeDataRepo& repo;
        SevenDayChallengeSyncService& sync;
        ITimestampProvider& clock;
        RewardFactory& factory;
        RewardDisplayService& display;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewardHandler;
        Router& router;
    };
    explicit SevenDayChallengeHandler(Deps deps) : _deps(std::move(deps)) {}

    /// Completes when the popup has closed.
    Task<> Execute();

    std::vector<QuestCardModel> BuildChallengeModels(int day) const;
    std::vector<ChallengeChestData> BuildChests() const;
    /// Whole days since the start, by the plain clock: showing the week needs no trusted time.
    int GetCurrentDay() const;
    std::array<bool, 7> BuildDayMarks(int currentDay) const;
    /// The day has come, and one of its challenges is done and not claimed yet.
    bool HasClaimableChallengeForDay(int day, int currentDay) const;

private:
    Task<> HandleClaimRequested(std::string id);
    Task<> HandleChestClaimRequested(int step);
    void HandleGoNowRequested(const std::string& id);
    void RefreshPopup();
    Task<> Pay(std::vector<RewardItem> items);

    Deps _deps;
    SevenDayChallengePopup* _popup = nullptr;
};

} // namespace vg
