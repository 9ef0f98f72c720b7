#pragma once

#include "base/signals/Signal.h"
#include "base/time/DateTime.h"
#include "quests/screens/SeasonPassAdapter.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vg {

class Label;
class Router;

struct SeasonPassPopupData {
    std::vector<SeasonPassStepDisplayData> Steps;
    int CurrentXp = 0;
    bool HasEpicPass = false;
    bool HasLegendaryPass = false;
    std::string DisplayName;
    int CurrentLevel = 0;
    int CurrentXpInStep = 0;
    int StepStartXp = 0;
    int StepEndXp = 0;
    int UnlockNowCost = 0;
    int XpToNextMilestone = 0;
    std::string EpicPassPrice;
    std::string LegendaryPassPrice;
    bool HasClaimableItems = false;
    int OverflowCurrentXp = 0;
    int OverflowRequiredXp = 0;
    bool CanClaimOverflow = false;
    std::vector<RewardItemData> OverflowRewards;
    std::function<TimeSpan()> GetTimeRemaining;
};

/// The season's track: a row for each step with a reward on each of three tracks, the level and its experience, the
/// passes to buy, and the chest that follows the last step. Holds no rules.
class SeasonPassPopup final : public PopupBase<SeasonPassPopupData> {
public:
    static constexpr PopupKey Key = "Popup_SeasonPass";

    struct Deps {
        Router& router;
    };
    SeasonPassPopup(Node& node, Deps deps);

    /// While showing: redraws, and keeps the list where it is.
    void RefreshData(SeasonPassPopupData data);

    // A claim on a step's slot of each track, with the step's index.
    Signal<int> OnClaimFreeReward;
    Signal<int> OnClaimEpicReward;
    Signal<int> OnClaimLegendaryReward;
    Signal<int, SeasonPassTier> OnLockedRewardClick;
    Signal<> OnClaimAll;
    Signal<> OnClaimOverflow;
    Signal<> OnBuyEpic;
    Signal<> OnBuyLegendary;
    Signal<> OnUnlockNow;

private:
    void OnShow(const SeasonPassPopupData& data) override;
    void OnUpdate() override;
    void Draw(bool scrollToLevel);
    /// Unlocking the next step is offered while the list has the edge of the reached steps in sight.
    void ShowUnlockNow();
    void ShowOverflowRewards();

    Deps _deps;
    SeasonPassAdapter& _list;
    Label& _timerText;
    std::int64_t _lastShownSeconds = std::numeric_limits<int>::min();
};

} // namespace vg
