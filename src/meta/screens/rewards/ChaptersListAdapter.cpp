/*
 * Moves a recycled row of chapter cards between motion and rest. SetItems fills the list and
 * settles it on one card; a drag or wheel step then hides the words and scales cards by their
 * distance from the middle, until a delayed snap picks the nearest card and gives it the resting
 * look. _isScrolling tells the player's movement from the list's own. Holders belong to card
 * nodes, not to chapters, so one holder shows different chapters over time.
 */
#include "meta/screens/rewards/ChaptersListAdapter.h"

#include "base/log/GameLogger.h"
#include "engine/ui/RecyclingList.h"

#include <cmath>

namespace vg {
namespace {
/// How long an opening list waits before it gives its chapters their resting look.
constexpr float SettleSeconds = 0.01f;
/// A chapter further than this from the middle, as a share of the view's width, has been moved off it.
constexpr float Astray = 0.01f;
constexpr float Middle = 0.5f;
} // namespace

void ChapterViewHolder::CollectViews() {
    _chapterView = _root.TryGet<ChapterView>();
    if (!_chapterView) GameLogger::LogError("UI", "ChapterView component not found on prefab at index {0}", _itemIndex);
}

void ChapterViewHolder::UpdateView(const ChapterModel& model) {
    if (_chapterView) _chapterView->UpdateView(model);
}

void ChapterViewHolder::SetContentVisibility(bool visible) {
    if (_chapterView) _chapterView->SetContentVisibility(visible);
}

void ChapterViewHolder::UpdateScale(float normalizedDistance) {
    if (_chapterView) _chapterView->UpdateScale(normalizedDistance);
}

ChaptersListAdapter::ChaptersListAdapter(Node& node, Deps deps)
    : Behaviour(node), _configSo(deps.config), _list(node.Get<RecyclingList>()) {
    Listen(_list.OnDragStarted, this, &ChaptersListAdapter::OnBeginDrag);
    Listen(_list.OnScrolled, this, &ChaptersListAdapter::OnScrollPositionChanged);
    Listen(_list.OnDragEnded, this, &ChaptersListAdapter::OnEndDrag);
}

void ChaptersListAdapter::OnAwake() {
    const float width = _list.ViewportLength();
    // A view 1000 wide with a scaleRatio of 0.4 gives 400, the distance at which a card is
    // smallest; a paddingRatio of 0.5 gives margins of 500.
    _cachedMaxDistance = width * _configSo.scaleRatio;
    const float margin = std::trunc(width * _configSo.paddingRatio);
    _list.SetPadding({.left = margin, .right = margin});
}

void ChaptersListAdapter::SetItems(const std::vector<ChapterModel>& items, int selectedIndex) {
    _data = items;
    // An empty list has no range to clamp to, so it rests on 0; with 5 chapters, an index of 9
    // becomes 4.
    _snapped = Count() == 0 ? 0 : Clamp(selectedIndex, 0, Count() - 1);
    _list.SetRows(Count(), [this](Node& root, int index) { BindRow(root, index); });
    if (Count() > 0) _list.ScrollToItem(_snapped, _configSo.scrollPivotX, Middle);
    // Moving the list into place is no drag of the player's.
    _isScrolling = false;
    // If the move into place was taken for a wheel step, it has started a snap, which is dropped
    // here in favour of the settling wait.
    _pendingSnap = {};
    _opening = SettleAfterOpening(_snapped);
}

void ChaptersListAdapter::CancelPending() {
    _opening = {};
    _pendingSnap = {};
}

ChapterViewHolder& ChaptersListAdapter::CreateViewsHolder(Node& root, int itemIndex) {
    // The list has made the root from its card template under its content; the card's view lives on it.
    if (root.TryFind("picture")) root.Add<ChapterView>();
    // Keyed by node, so that BindRow finds the holder again when the list reuses the card.
    auto& holder = *(_holders[&root] = std::make_unique<ChapterViewHolder>(root, itemIndex));
    holder.CollectViews();
    return holder;
}

void ChaptersListAdapter::BindRow(Node& root, int itemIndex) {
    const auto found = _holders.find(&root);
    ChapterViewHolder& holder = found == _holders.end() ? CreateViewsHolder(root, itemIndex) : *found->second;
    holder.SetItemIndex(itemIndex);
    UpdateViewsHolder(holder);
}

void ChaptersListAdapter::UpdateViewsHolder(ChapterViewHolder& holder) {
    holder.UpdateView(_data[holder.ItemIndex()]);
    // A reused card may still show its last chapter's words. While the list moves, its scale is
    // left to the next scroll step.
    holder.SetContentVisibility(false);
    if (!_isScrolling) UpdateScaleForItem(holder);
}

void ChaptersListAdapter::OnBeginDrag() {
    _isScrolling = true;
    _pendingSnap = {};
    for (ChapterViewHolder* holder : VisibleHolders()) holder->SetContentVisibility(false);
}

void ChaptersListAdapter::OnScrollPositionChanged() {
    if (_isScrolling) {
        for (ChapterViewHolder* holder : VisibleHolders()) UpdateScaleForItem(*holder);
        return;
    }
    // The wheel moves the list without a drag: it comes to rest as after one.
    const bool isAstray = Count() > 0 && std::abs(OffsetFromMiddle(_snapped)) > Astray * _list.ViewportLength();
    // The snap's own smooth scroll is left out, or its steps would start another snap. In a view
    // 1000 wide, a card up to 10 units off still counts as at rest.
    if (isAstray && !_list.IsSmoothScrolling()) {
        OnBeginDrag();
        for (ChapterViewHolder* holder : VisibleHolders()) UpdateScaleForItem(*holder);
        OnEndDrag();
    }
}

void ChaptersListAdapter::OnEndDrag() { _pendingSnap = SnapAfterDelay(); }

Task<> ChaptersListAdapter::SettleAfterOpening(int index) {
    co_await Delay(SettleSeconds);
    ApplySnappedLook(index);
}

Task<> ChaptersListAdapter::SnapAfterDelay() {
    co_await Delay(_configSo.snapDelay);
    // Cleared before the smooth scroll starts, so that its steps are not handled as a drag.
    _isScrolling = false;
    ApplySnappedLook(SnapToNearest());
}

int ChaptersListAdapter::SnapToNearest() {
    if (Count() == 0) return 0;
    ChapterViewHolder* nearest = nullptr;
    // On a tie the earlier chapter stays, as only a strictly smaller distance replaces it.
    for (ChapterViewHolder* holder : VisibleHolders())
        if (!nearest ||
            std::abs(OffsetFromMiddle(holder->ItemIndex())) < std::abs(OffsetFromMiddle(nearest->ItemIndex())))
            nearest = holder;
    if (!nearest) return 0;
    _list.SmoothScrollToItem(nearest->ItemIndex(), _configSo.scrollDuration, _configSo.scrollPivotX, Middle);
    return nearest->ItemIndex();
}

void ChaptersListAdapter::ApplySnappedLook(int index) {
    _snapped = index;
    for (ChapterViewHolder* holder : VisibleHolders()) {
        const bool isSnapped = holder->ItemIndex() == index;
        holder->UpdateScale(isSnapped ? 0 : 1);
        holder->SetContentVisibility(isSnapped);
    }
}

void ChaptersListAdapter::UpdateScaleForItem(ChapterViewHolder& holder) const {
    // With a maximum distance of 400, a card 200 away on either side gets 0.5, and one 600 away is
    // clamped to 1.
    holder.UpdateScale(Clamp01(std::abs(OffsetFromMiddle(holder.ItemIndex())) / _cachedMaxDistance));
}

float ChaptersListAdapter::OffsetFromMiddle(int index) const {
    // Negative on the left. A card that starts at 900 and is 200 wide has its centre at 1000; with
    // an offset of 500 in a view 1000 wide, the result is 0.
    return _list.RowStart(index) + _list.DefaultRowSize() / 2 - _list.Offset() - _list.ViewportLength() * Middle;
}

std::vector<ChapterViewHolder*> ChaptersListAdapter::VisibleHolders() const {
    std::vector<ChapterViewHolder*> visible;
    for (int index = 0; index < Count(); ++index)
        if (const Node* row = _list.RowNode(index))
            if (const auto found = _holders.find(row); found != _holders.end()) visible.push_back(found->second.get());
    return visible;
}

} // namespace vg
