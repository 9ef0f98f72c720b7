/*
 * Shows quest cards in a recycling list and turns taps into claim or go-now signals. The models
 * live in _items and the list asks BindCard to draw one of them by index, so the models must be
 * replaced before the rows are set. A tap finds its way back through _rowOfCard to the model,
 * whose state decides which signal goes out. Claiming changes the model locally before anyone is
 * told.
 */
#include "quests/screens/QuestCardList.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/ItemCard.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr float Sliver = 0.03f;

} // namespace

// A claimed card is full whatever its counter says. Otherwise 1 of 200 gives 0.005 and is raised
// to 0.03, 100 of 200 gives 0.5, and 250 of 200 is cut to 1. No progress gives 0, without the
// sliver.
float QuestCardModel::BarFill() const {
    if (state == ClaimState::Claimed) return 1;
    if (targetProgress < 1 || currentProgress <= 0) return 0;
    const float ratio = static_cast<float>(currentProgress) / static_cast<float>(targetProgress);
    return std::clamp(ratio, Sliver, 1.f);
}

QuestCardList::QuestCardList(Node& node) : Behaviour(node), _list(node.Get<RecyclingList>()) {}

void QuestCardList::SetItems(std::vector<QuestCardModel> items) {
    Refresh(std::move(items));
    _list.ScrollToItem(0);
}

void QuestCardList::Refresh(std::vector<QuestCardModel> items) {
    _items = std::move(items);
    _list.SetRows(static_cast<int>(_items.size()), [this](Node& card, int index) { BindCard(card, index); });
}

void QuestCardList::BindCard(Node& card, int index) {
    const QuestCardModel& model = _items[static_cast<std::size_t>(index)];
    card.Find<Label>("descriptionText").SetText(model.description);
    card.Find<FillBar>("progressBar").SetValue(model.BarFill());
    // The label never goes past the target or below zero: 250 of 200 reads "200/200" and -1 reads
    // "0/200". A claimed card reads its full target even if its counter now stands lower.
    const std::int64_t shown = model.state == ClaimState::Claimed
                                   ? model.targetProgress
                                   : std::min<std::int64_t>(model.currentProgress, model.targetProgress);
    card.Find<Label>("progressBar/label")
        .SetText(fmt::format("{}/{}", std::max<std::int64_t>(shown, 0), model.targetProgress));
    const std::vector<RewardItemView*> tiles = ShowRewardTiles(card.Find("rewards"), model.rewards);
    // The two lists may differ in length, so only tiles that have a caption are changed.
    for (std::size_t tile = 0; tile < std::min(tiles.size(), model.rewardCaptions.size()); ++tile)
        tiles[tile]->GetNode().Get<ItemCard>().SetCaption(model.rewardCaptions[tile]);

    const bool isClaimed = model.state == ClaimState::Claimed;
    const bool isClaimable = model.state == ClaimState::Claimable;
    card.Find("claimedIndicator").SetActive(isClaimed);
    Node& claim = card.Find("claimButton");
    Node& goNow = card.Find("goNowButton");
    claim.SetActive(isClaimable);
    goNow.SetActive(model.state == ClaimState::Locked);
    goNow.GetOrAdd<PanelGroup>().SetGreyed(!model.canGoNow);
    goNow.Find<Label>("label").SetText(Loc::Get(model.canGoNow ? "Common/GoNow" : "SevenDayChallenge/Incomplete"));
    card.Find("claimableGlow").SetActive(isClaimable);

    // A card is recycled for other rows: it is listened to once, and its row is looked up at the tap.
    if (_rowOfCard.insert_or_assign(&card, index).second) {
        Listen(claim.Get<Button>().OnClick, [this, &card] { HandleTap(_rowOfCard.at(&card)); });
        Listen(goNow.Get<Button>().OnClick, [this, &card] { HandleTap(_rowOfCard.at(&card)); });
    }
}

void QuestCardList::HandleTap(int index) {
    // A card keeps its last row number, which can lie beyond the end once a shorter list has been
    // set.
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    QuestCardModel& model = _items[static_cast<std::size_t>(index)];
    switch (model.state) {
    case ClaimState::Locked:
        if (model.canGoNow) OnGoNow.Emit(model.id);
        break;
    case ClaimState::Claimable:
        // The state changes before the signal, so a second tap on the card lands in the Claimed
        // case and emits nothing.
        model.state = ClaimState::Claimed;
        _list.Refresh();
        OnClaim.Emit(model.id);
        break;
    case ClaimState::Claimed: break;
    }
}

} // namespace vg
