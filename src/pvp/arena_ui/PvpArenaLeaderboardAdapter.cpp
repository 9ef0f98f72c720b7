#include "pvp/arena_ui/PvpArenaLeaderboardAdapter.h"

#include "base/Guard.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/RankBadge.h"

#include <algorithm>

namespace vg {

PvpArenaLeaderboardViewItem::PvpArenaLeaderboardViewItem(Node& node, std::string_view tapName) : Behaviour(node) {
    if (!tapName.empty())
        Listen(Find<Button>(tapName).OnClick, [this] {
            if (_onClick) _onClick();
        });
}

void PvpArenaLeaderboardViewItem::Bind(const PvpArenaLeaderboardViewItemData& data, std::function<void()> onClick) {
    GetNode().SetAlpha(data.Hidden ? 0 : 1);
    _onClick = std::move(onClick);
    if (Node* mark = GetNode().TryFind("ownMark")) mark->SetActive(data.IsLocal);
    ShowRankBadge(Find("rank"), data.Hidden ? 0 : data.Rank);
    Find<Label>("nameText").SetText(data.Username);
    Find<Label>("scoreText").SetText(data.Hidden ? "" : std::to_string(data.Score));
    Find<Label>("powerText").SetText(NumberFormatter::ToCompact(data.Power));
    Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(data.AvatarKey);
}

void PvpArenaLeaderboardAdapter::ShowRows(std::vector<PvpArenaLeaderboardViewItemData> rows, Framing framing) {
    const auto own = std::ranges::find_if(rows, [](const PvpArenaLeaderboardViewItemData& row) {
        return row.Kind == PvpArenaLeaderboardRowKind::Player && row.IsLocal;
    });
    // The player's row is one of the list's, and the flyer is only out during a climb. Rows shown anew end any climb,
    // also one that a closed lobby left half way, and the table scrolls again.
    EndReveal();
    ++_climbs;
    SetInputEnabled(true);
    _finalItems = rows;
    if (framing == Framing::Own && own != rows.end()) {
        const int ownIndex = static_cast<int>(own - rows.begin());
        return SetupStatic(std::move(rows), ownIndex);
    }
    PrepareBoard();
    if (framing == Framing::Top)
        SetItems(std::move(rows));
    else
        UpdateItems(std::move(rows));
}

void PvpArenaLeaderboardAdapter::EndReveal() { Flyer().SetActive(false); }

void PvpArenaLeaderboardAdapter::SetInputEnabled(bool enabled) { Rows().SetDraggable(enabled); }

Task<> PvpArenaLeaderboardAdapter::PlayClimb(float delaySeconds) {
    SetInputEnabled(false);
    const Guard freed([this, climb = ++_climbs] {
        if (climb == _climbs) SetInputEnabled(true);
    });
    if (delaySeconds > 0) co_await DelayUnscaled(delaySeconds);
    co_await PlayRevealAsync();
    EndReveal();
    UpdateItems(std::move(_finalItems));
}

bool PvpArenaLeaderboardAdapter::TrySetup(std::vector<PvpArenaLeaderboardViewItemData> rows,
                                          PvpArenaLeaderboardViewItemData oldRow) {
    using enum PvpArenaLeaderboardRowKind;
    // Should the player's row come twice, the last one is theirs.
    const auto ownFromEnd = std::ranges::find_if(rows.rbegin(), rows.rend(),
                                                 [](const auto& row) { return row.Kind == Player && row.IsLocal; });
    const auto own = ownFromEnd == rows.rend() ? rows.end() : std::prev(ownFromEnd.base());
    // No better rank: nothing to play, and the player's row in sight.
    if (own == rows.end() || own->Rank >= oldRow.Rank) {
        ShowRows(std::move(rows), Framing::Own);
        return false;
    }
    const int ownIndex = static_cast<int>(own - rows.begin());
    _ownRow = *own;
    // The flyer stands in for the player's row until it has landed.
    _finalItems = rows;
    own->Hidden = true;
    _oldItem = oldRow;
    _oldItem.IsLocal = true;
    _shown = {_oldItem.Rank, _oldItem.Score};
    // The flyer is the player's row as it stands now, with the old rank and score to count from.
    PvpArenaLeaderboardViewItemData counted = _ownRow;
    counted.Rank = _oldItem.Rank;
    counted.Score = _oldItem.Score;
    counted.Hidden = false;
    Flyer().SetActive(true);
    _flyerView.Bind(counted);
    if (OnOwnRowTicked) OnOwnRowTicked(counted);

    // Where the old score stood: below every other player who scores more.
    const auto isOther = [&](int index) {
        return index != ownIndex && rows[static_cast<std::size_t>(index)].Kind == Player;
    };
    int newPlace = 0;
    for (int index = 0; index < ownIndex; ++index) newPlace += rows[static_cast<std::size_t>(index)].Kind == Player;
    int oldPlace = 0;
    for (int index = 0; index < static_cast<int>(rows.size()); ++index) {
        if (!isOther(index)) continue;
        if (rows[static_cast<std::size_t>(index)].Score <= _oldItem.Score) break;
        ++oldPlace;
    }
    const int distance = _oldItem.Rank - _ownRow.Rank;
    if (oldPlace <= newPlace) {
        SetupNumbersOnly(std::move(rows), ownIndex, distance);
        return true;
    }
    // During the climb: the table as it stood, the others with the ranks they held, the player's old place hidden
    // among them and a closed gap where the player lands.
    PvpArenaLeaderboardViewItemData old = _oldItem;
    old.Hidden = true;
    PreClimbBoard<PvpArenaLeaderboardViewItemData> board = BuildPreClimbBoard(
        rows, ownIndex, oldPlace, old, [](const auto& row) { return row.Kind == Player; },
        &PvpArenaLeaderboardViewItemData::Rank);
    SetupReveal(std::move(board.rows), std::move(rows), board.gapIndex, board.oldOwnIndex, false, distance);
    return true;
}

std::string_view PvpArenaLeaderboardAdapter::TemplateOf(const PvpArenaLeaderboardViewItemData& item) const {
    switch (item.Kind) {
    case PvpArenaLeaderboardRowKind::PromoteSeparator: return "promoteSeparator";
    case PvpArenaLeaderboardRowKind::DemoteSeparator: return "demoteSeparator";
    case PvpArenaLeaderboardRowKind::Player: break;
    }
    return {};
}

void PvpArenaLeaderboardAdapter::BindRow(Node& row, const PvpArenaLeaderboardViewItemData& data) {
    // A separator is drawn by its template alone.
    if (data.Kind != PvpArenaLeaderboardRowKind::Player) return;
    PvpArenaLeaderboardViewItem* view = row.TryGet<PvpArenaLeaderboardViewItem>();
    if (!view) view = &row.Add<PvpArenaLeaderboardViewItem>("standingButton");
    // The tap reports the row that this view shows now.
    view->Bind(data, [this, data] {
        if (OnRowClicked) OnRowClicked(data);
    });
}

void PvpArenaLeaderboardAdapter::OnRevealProgress(float progress) {
    const std::pair<int, int> now{CountAt(_oldItem.Rank, _ownRow.Rank, progress),
                                  CountAt(_oldItem.Score, _ownRow.Score, progress)};
    if (now == _shown) return;
    _shown = now;
    PvpArenaLeaderboardViewItemData counted = _ownRow;
    counted.Rank = now.first;
    counted.Score = now.second;
    ShowRankBadge(Flyer().Find("rank"), counted.Rank);
    Flyer().Find<Label>("scoreText").SetText(std::to_string(counted.Score));
    if (OnOwnRowTicked) OnOwnRowTicked(counted);
}

} // namespace vg
