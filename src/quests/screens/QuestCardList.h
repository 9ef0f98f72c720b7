#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"
#include "quests/rules/ClaimState.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

/// One card of a list of quests: what to do, how far the player is, what it pays.
struct QuestCardModel {
    std::string id;
    std::string description;
    std::int64_t currentProgress = 0;
    int targetProgress = 0;
    ClaimState state = ClaimState::Locked;
    std::vector<RewardItemData> rewards;
    /// What each reward tile reads in place of its count, in the tiles' order: a daily or weekly quest's ribbons read
    /// as a bare number, a challenge's ribbons and gems as "x10". Tiles beyond the list read their count.
    std::vector<std::string> rewardCaptions;
    /// False for what the player can only wait for, such as a login: the button is grey and says so.
    bool canGoNow = true;

    /// Empty below a target of 1; at least a sliver once anything is done.
    float BarFill() const;
};

/// The one scrolling list of quest cards, for the daily, weekly, achievement and seven-day lists. A tap on a card
/// that can be claimed shows it claimed at once, and the next rebuild shows what really happened.
///
///     auto& list = Find("dailyList").Add<QuestCardList>();
///     Listen(list.OnClaim, this, &DailyQuestTab::HandleClaimClicked);
class QuestCardList final : public Behaviour {
public:
    explicit QuestCardList(Node& node);

    /// Replaces every card, and goes back to the top.
    void SetItems(std::vector<QuestCardModel> items);
    /// Replaces every card where the list stands.
    void Refresh(std::vector<QuestCardModel> items);
    const std::vector<QuestCardModel>& Items() const { return _items; }

    Signal<std::string> OnClaim;
    Signal<std::string> OnGoNow;

private:
    void BindCard(Node& card, int index);
    void HandleTap(int index);

    RecyclingList& _list;
    std::vector<QuestCardModel> _items;
    std::map<const Node*, int> _rowOfCard;
};

} // namespace vg
