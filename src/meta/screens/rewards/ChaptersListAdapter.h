#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/screens/rewards/ChapterView.h"

#include <memory>
#include <unordered_map>

namespace vg {

class RecyclingList;

/// A card of the chapter carousel as the list hands it out: a node that may have shown any chapter before.
class ChapterViewHolder {
public:
    ChapterViewHolder(Node& root, int itemIndex) : _root(root), _itemIndex(itemIndex) {}

    /// Finds the card's view; a card without one is logged and left blank.
    void CollectViews();
    void UpdateView(const ChapterModel& model);
    void SetContentVisibility(bool visible);
    void UpdateScale(float normalizedDistance);

    Node& Root() const { return _root; }
    int ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int itemIndex) { _itemIndex = itemIndex; }

private:
    Node& _root;
    int _itemIndex;
    ChapterView* _chapterView = nullptr;
};

/// Fills the chapter carousel and keeps it moving: cards shrink away from the middle while the player drags, and a
/// moment after letting go the list comes to rest on the nearest chapter, the only one that shows its words.
class ChaptersListAdapter final : public Behaviour {
public:
    struct Deps {
        const ChaptersScrollConfig& config;
    };
    ChaptersListAdapter(Node& node, Deps deps);

    /// Shows `items`, with the one at `selectedIndex` (from 0) at rest in the middle a moment later.
    void SetItems(const std::vector<ChapterModel>& items, int selectedIndex);
    /// Drops the waits still to come, such as a snap after a drag.
    void CancelPending();

private:
    void OnAwake() override;
    ChapterViewHolder& CreateViewsHolder(Node& root, int itemIndex);
    void UpdateViewsHolder(ChapterViewHolder& holder);
    void OnScrollPositionChanged();
    void OnBeginDrag();
    void OnEndDrag();

    void BindRow(Node& root, int itemIndex);
    Task<> SettleAfterOpening(int index);
    Task<> SnapAfterDelay();
    int SnapToNearest();
    /// The chapter at `index` at full size with its words; every other card in sight small and bare.
    void ApplySnappedLook(int index);
    void UpdateScaleForItem(ChapterViewHolder& holder) const;
    /// Where the chapter's card is from the middle of the view, along it.
    float OffsetFromMiddle(int index) const;
    /// The holders of the cards in sight, in the list's order.
    std::vector<ChapterViewHolder*> VisibleHolders() const;
    int Count() const { return static_cast<int>(_data.size()); }

    const ChaptersScrollConfig& _configSo;
    RecyclingList& _list;
    /// The list's items, in chapter order.
    std::vector<ChapterModel> _data;
    std::unordered_map<const Node*, std::unique_ptr<ChapterViewHolder>> _holders;
    /// From the start of a drag until the list snaps.
    bool _isScrolling = false;
    float _cachedMaxDistance = 1;
    /// The chapter that the list last came to rest on.
    int _snapped = 0;
    Task<> _opening;
    Task<> _pendingSnap;
};

} // namespace vg
