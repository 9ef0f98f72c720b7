/*
 * Draws a board's records into row nodes that a scrolling list reuses. The adapter holds the
 * records and fills the list by index; each row's tap handler looks its record up again by that
 * index and emits it through OnRowClicked. Binding sets every part of a row anew, as the node may
 * have shown another record before.
 */
#include "liveops/race/RushArenaLeaderboardViewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "liveops/race/RushArenaService.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

namespace vg {

RushArenaLeaderboardViewItem::RushArenaLeaderboardViewItem(Node& node)
    : Behaviour(node), _button(node.TryFind("rowButton") ? &node.Find<Button>("rowButton") : nullptr) {}

void RushArenaLeaderboardViewItem::Bind(const RushArenaLeaderboardViewItemData& data, std::function<void()> onClick) {
    Node& row = GetNode();
    row.SetAlpha(data.hidden ? 0 : 1);
    if (_button) {
        // Dropping the old subscription first keeps a reused row from still answering for the
        // record it showed before, also when the new one brings no handler.
        _click = {};
        if (onClick) _click = _button->OnClick.Subscribe(std::move(onClick));
    }
    ShowRankBadge(row.Find("rank"), data.rank);
    // Names are the players' own: shown as they are, never read as markup.
    row.Find<Label>("nameText").SetText(data.username);
    row.Find<Label>("scoreText").SetText(fmt::format("{}", data.score));
    if (Node* glow = row.TryFind("ownGlow")) glow->SetActive(data.isLocal);
    row.Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(data.avatarKey);
}

RushArenaLeaderboardAdapter::RushArenaLeaderboardAdapter(Node& node)
    : Behaviour(node), _list(node.Get<RecyclingList>()) {}

void RushArenaLeaderboardAdapter::SetItems(std::vector<RushArenaLeaderboardViewItemData> items) {
    _items = std::move(items);
    Fill();
    ScrollToTop();
}

void RushArenaLeaderboardAdapter::UpdateItems(std::vector<RushArenaLeaderboardViewItemData> items) {
    // Read before the rows change, since a fill with another number of rows may move the list; the
    // same share is put back afterwards.
    const float position = _list.NormalizedPosition();
    _items = std::move(items);
    Fill();
    _list.SetNormalizedPosition(position);
}

void RushArenaLeaderboardAdapter::ScrollToTop() { _list.SetNormalizedPosition(1); }

void RushArenaLeaderboardAdapter::Fill() {
    _list.SetRows(static_cast<int>(_items.size()), [this](Node& row, int index) {
        row.GetOrAdd<RushArenaLeaderboardViewItem>().Bind(_items[static_cast<std::size_t>(index)], [this, index] {
            // The rows may have been replaced since this one was bound.
            if (index < static_cast<int>(_items.size())) OnRowClicked.Emit(_items[static_cast<std::size_t>(index)]);
        });
    });
}

} // namespace vg
