/*
 * Turns the steps of a season pass into recycled rows and sizes the bands drawn behind them.
 * SetData stores the steps, binds the rows, resizes the bands, scrolls if asked, and then tests
 * whether the edge between reached and locked steps shows. A tap goes from a slot's button to its
 * RewardCellView, which decides between a claim and a locked click; the adapter passes that signal
 * on and claims nothing itself. The bands and the scrolling both work from `_level`, the number of
 * steps reached.
 */
#include "quests/screens/SeasonPassAdapter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vg {
namespace {

constexpr std::array<SeasonPassTier, 3> Tiers = {SeasonPassTier::Free, SeasonPassTier::Epic, SeasonPassTier::Legendary};

std::string_view SlotName(SeasonPassTier tier) {
    switch (tier) {
    case SeasonPassTier::Epic: return "epicSlot";
    case SeasonPassTier::Legendary: return "legendarySlot";
    case SeasonPassTier::Free: break;
    }
    return "freeSlot";
}

// `rewards` refers into the step it was made from, so a look must not outlive that step or be kept
// across a change to it.
struct SlotLook {
    const std::vector<RewardItemData>& rewards;
    bool isUnlocked;
    bool isClaimed;
};

// A paid track needs both the step and its pass: a reached step without the epic pass gives an
// unlocked free slot and a locked epic one.
SlotLook LookOf(const SeasonPassStepDisplayData& step, SeasonPassTier tier) {
    switch (tier) {
    case SeasonPassTier::Epic: return {step.EpicRewards, step.IsUnlocked && step.HasEpicPass, step.EpicRewardClaimed};
    case SeasonPassTier::Legendary:
        return {step.LegendaryRewards, step.IsUnlocked && step.HasLegendaryPass, step.LegendaryRewardClaimed};
    case SeasonPassTier::Free: break;
    }
    return {step.FreeRewards, step.IsUnlocked, step.FreeRewardClaimed};
}

// Keeps the width and lifts a negative height to zero. With `_level` at -1, a top padding of 20
// and a pitch of 110, the unlocked band would come to -90.
void SetHeight(Node& node, float height) { node.SetSize({node.Size().x, std::max(height, 0.f)}); }

} // namespace

RewardCellView::RewardCellView(Node& node) : Behaviour(node) {
    for (const SeasonPassTier tier : Tiers)
        Listen(Find<Button>(SlotName(tier)).OnClick, [this, tier] { HandleSlotTap(tier); });
}

void RewardCellView::Initialize(const SeasonPassStepDisplayData& data, int itemIndex) {
    _step = data;
    _itemIndex = itemIndex;
    Find<Label>("stepNumberText").SetText(fmt::format("{}", data.Index + 1));
    Find("overlayFixer").SetActive(data.IsPassed);
    for (const SeasonPassTier tier : Tiers) {
        const SlotLook look = LookOf(data, tier);
        Node& slot = Find(SlotName(tier));
        slot.SetActive(!look.rewards.empty());
        // front() on an empty list is undefined, so a track without rewards is hidden and left
        // here.
        if (look.rewards.empty()) continue;
        // A slot shows the first reward of its list, and takes the taps itself.
        RewardItemData first = look.rewards.front();
        // Only this copy loses its handler; `_step` keeps it, and HandleSlotTap calls it from
        // there for a locked reward.
        first.onClick = nullptr;
        // Claimed also asks for an unlocked slot, so a claimed reward on a locked track is drawn
        // as locked.
        const auto state = look.isClaimed && look.isUnlocked ? RewardItemView::State::Claimed
                           : look.isUnlocked                 ? RewardItemView::State::Claimable
                                                             : RewardItemView::State::Locked;
        ShowRewardTiles(slot.Find("tile"), std::span(&first, 1), state);
    }
}

void RewardCellView::HandleSlotTap(SeasonPassTier tier) {
    const SlotLook look = LookOf(_step, tier);
    if (look.rewards.empty() || look.isClaimed) return;
    if (look.isUnlocked) return OnClaim.Emit(_step.Index, tier);
    // A locked reward explains itself.
    if (const auto& explain = look.rewards.front().onClick) {
        const Rect place = ScreenRect(Find(SlotName(tier)));
        explain({place.Center().x, place.max.y});
    }
    OnLockedClick.Emit(_step.Index, tier);
}

SeasonPassAdapter::SeasonPassAdapter(Node& node) : Behaviour(node), _list(node.Get<RecyclingList>()) {
    Listen(_list.OnScrolled, [this] { CheckBoundary(); });
}

void SeasonPassAdapter::SetData(std::vector<SeasonPassStepDisplayData> steps, int currentLevel,
                                bool scrollToCurrentLevel) {
    _steps = std::move(steps);
    _level = currentLevel - 1;
    _list.SetRows(Count(), [this](Node& row, int index) { BindRow(row, index); });
    // The bands must be sized before CheckBoundary runs, since it reads the height of the unlocked
    // one.
    UpdateDecorations();
    if (scrollToCurrentLevel) ScrollToLevel();
    CheckBoundary();
}

void SeasonPassAdapter::BindRow(Node& row, int index) {
    // A recycled row comes back with its view. Adding the view and its listeners only once keeps a
    // tap from being emitted twice.
    if (!row.TryGet<RewardCellView>()) {
        auto& cell = row.Add<RewardCellView>();
        Listen(cell.OnClaim, [this](int step, SeasonPassTier tier) { OnClaim.Emit(step, tier); });
        Listen(cell.OnLockedClick, [this](int step, SeasonPassTier tier) { OnLockedClick.Emit(step, tier); });
    }
    row.Get<RewardCellView>().Initialize(_steps[static_cast<std::size_t>(index)], index);
    // Comes after Initialize, which sets the item index that the sort reads.
    SortCells(row.Parent());
}

/// The rows stand among their siblings in the order of their steps, however the list has recycled them.
void SeasonPassAdapter::SortCells(Node* content) {
    if (!content) return;
    std::vector<Node*> cells;
    for (Node* child : content->Children())
        if (child->TryGet<RewardCellView>()) cells.push_back(child);
    if (cells.empty()) return;
    // The lowest place held by a cell is the start, so siblings ahead of the cells stay ahead.
    // Cells at places 2, 3 and 4 showing items 7, 5 and 6 end as 5, 6 and 7 from place 2 on.
    const int first = std::ranges::min(cells, {}, &Node::SiblingIndex)->SiblingIndex();
    std::ranges::stable_sort(cells, {}, [](const Node* cell) { return cell->Get<RewardCellView>().ItemIndex(); });
    for (int order = 0; Node * cell : cells) cell->SetSiblingIndex(first + order++);
}

void SeasonPassAdapter::ScrollToLevel() {
    if (_steps.empty()) return;
    // `_level` is also the index of the first step not yet reached. Once all are reached there is
    // no such row, so the list goes to an end position instead.
    if (_level >= Count()) return _list.SetNormalizedPosition(0);
    _list.ScrollToItem(std::clamp(_level, 0, Count() - 1), 0.5f, 0.5f);
}

void SeasonPassAdapter::UpdateDecorations() {
    const RecyclingList::Settings& settings = _list.GetSettings();
    const float top = settings.padding.top;
    const float bottom = settings.padding.bottom;
    // Every row is as tall as the template, so each step takes its height and a gap below it.
    const float row = _list.DefaultRowSize();
    const float pitch = row + settings.gap;
    const int count = Count();
    // The track ends in the middle of the last row. With a top of 20, rows of 100, a gap of 10 and
    // 5 steps it is 20 + 4 * 110 + 50 = 510.
    const float fullProgress = top + pitch * static_cast<float>(std::max(count - 1, 0)) + row / 2;

    SetHeight(Find("headerOverlay"), top);
    SetHeight(Find("footerOverlay"), bottom);
    SetHeight(Find("fullProgressOverlay"), fullProgress);
    // Ends in the middle of the last reached row: with those numbers and 3 steps reached, 20 + 2 *
    // 110 + 50 = 290. With none reached it covers the top padding alone.
    SetHeight(Find("progressOverlay"),
              std::min(top + pitch * static_cast<float>(std::max(_level - 1, 0)) + (_level >= 1 ? row / 2 : 0),
                       fullProgress));
    Node& unlocked = Find("unlockedOverlay");
    unlocked.SetActive(_level < count);
    if (_level < count) SetHeight(unlocked, top + pitch * static_cast<float>(_level));
    // While a step is still locked, this band and the unlocked one add up to the colourful one:
    // with 3 of 5 reached, top + 3 pitches and bottom + 2 pitches.
    SetHeight(Find("lockedOverlay"), _level < count ? bottom + pitch * static_cast<float>(count - _level) : 0);
    SetHeight(Find("colorfulOverlay"), top + bottom + pitch * static_cast<float>(count));
}

void SeasonPassAdapter::CheckBoundary() {
    // The edge of the steps reached is there while the band over them is shown and reaches away from where it is
    // anchored.
    const Node& unlocked = Find("unlockedOverlay");
    const bool visible = unlocked.IsActiveSelf() && std::abs(unlocked.Size().y - unlocked.Position().y) >= 1;
    // Scrolling calls this again and again, so the signal goes out only on a change.
    if (visible == _boundaryVisible) return;
    _boundaryVisible = visible;
    OnBoundaryVisibilityChanged.Emit(visible);
}

} // namespace vg
