#include "pvp/arena_ui/PvpArenaStandingsBoard.h"

#include "base/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/RankBadge.h"

#include <algorithm>

namespace vg {

void PvpArenaStandingsBoard::ShowRows(std::vector<PvpArenaStandingRowData> rows, Framing framing) {
    const auto own = std::ranges::find_if(rows, [](const PvpArenaStandingRowData& row) {
        return row.kind == PvpArenaLeaderboardRowKind::Player && row.own;
    });
    // The player's row is one of the list's, and the flyer is only out during a climb. Rows shown anew end any climb,
    // also one that a closed lobby left half way, and the table scrolls again.
    Flyer().SetActive(false);
    ++_climbs;
    Rows().SetDraggable(true);
    _landed = rows;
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

Task<> PvpArenaStandingsBoard::PlayClimb(float delaySeconds) {
    Rows().SetDraggable(false);
    const Guard freed([this, climb = ++_climbs] {
        if (climb == _climbs) Rows().SetDraggable(true);
    });
    if (delaySeconds > 0) co_await DelayUnscaled(delaySeconds);
    co_await PlayRevealAsync();
    Flyer().SetActive(false);
    UpdateItems(std::move(_landed));
}

bool PvpArenaStandingsBoard::Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after) {
    using enum PvpArenaLeaderboardRowKind;
    // Should the player's row come twice, the last one is theirs.
    const auto ownFromEnd = std::ranges::find_if(
        after.rbegin(), after.rend(), [](const PvpArenaStandingRowData& row) { return row.kind == Player && row.own; });
    const auto own = ownFromEnd == after.rend() ? after.end() : std::prev(ownFromEnd.base());
    // No better rank: nothing to play, and the player's row in sight.
    if (own == after.end() || own->rank >= before.rank) {
        ShowRows(std::move(after), Framing::Own);
        return false;
    }
    const int newIndex = static_cast<int>(own - after.begin());
    _to = *own;
    // The flyer stands in for the player's row until it has landed.
    _landed = after;
    own->hidden = true;
    _from = before;
    _from.own = true;
    _shown = {_from.rank, _from.score};
    // The flyer is the player's row as it stands now, with the old rank and score to count from.
    PvpArenaStandingRowData counted = _to;
    counted.rank = _from.rank;
    counted.score = _from.score;
    counted.hidden = false;
    Flyer().SetActive(true);
    BindRow(Flyer(), counted);
    if (onOwnTick) onOwnTick(counted);

    // Where the old score stood: below every other player who scores more.
    const auto isOther = [&](int index) {
        return index != newIndex && after[static_cast<std::size_t>(index)].kind == Player;
    };
    int newPlace = 0;
    for (int index = 0; index < newIndex; ++index) newPlace += after[static_cast<std::size_t>(index)].kind == Player;
    int oldPlace = 0;
    for (int index = 0; index < static_cast<int>(after.size()); ++index) {
        if (!isOther(index)) continue;
        if (after[static_cast<std::size_t>(index)].score <= _from.score) break;
        ++oldPlace;
    }
    const int distance = _from.rank - _to.rank;
    if (oldPlace <= newPlace) {
        SetupNumbersOnly(std::move(after), newIndex, distance);
        return true;
    }
    // During the climb: the table as it stood, the others with the ranks they held, the player's old place hidden
    // among them and a closed gap where the player lands.
    PvpArenaStandingRowData old = _from;
    old.hidden = true;
    PreClimbBoard<PvpArenaStandingRowData> board = BuildPreClimbBoard(
        after, newIndex, oldPlace, old, [](const PvpArenaStandingRowData& row) { return row.kind == Player; });
    SetupReveal(std::move(board.rows), std::move(after), board.gapIndex, board.oldOwnIndex, false, distance);
    return true;
}

std::string_view PvpArenaStandingsBoard::TemplateOf(const PvpArenaStandingRowData& item) const {
    switch (item.kind) {
    case PvpArenaLeaderboardRowKind::PromoteSeparator: return "promoteSeparator";
    case PvpArenaLeaderboardRowKind::DemoteSeparator: return "demoteSeparator";
    case PvpArenaLeaderboardRowKind::Player: break;
    }
    return {};
}

void PvpArenaStandingsBoard::BindRow(Node& row, const PvpArenaStandingRowData& data) {
    // A separator is drawn by its template alone.
    if (data.kind != PvpArenaLeaderboardRowKind::Player) return;
    // The player's row is the flyer, which lands on its place.
    if (&row != &Flyer()) {
        row.SetAlpha(data.hidden ? 0 : 1);
        row.Find("ownMark").SetActive(data.own);
    }
    ShowRankBadge(row.Find("rank"), data.hidden ? 0 : data.rank);
    row.Find<Label>("nameText").SetText(data.name);
    row.Find<Label>("scoreText").SetText(data.hidden ? "" : std::to_string(data.score));
    row.Find<Label>("powerText").SetText(data.powerText);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(data.avatarKey);
    if (&row == &Flyer()) return;
    if (_rowOf.insert_or_assign(&row, data).second)
        Listen(row.Find<Button>("standingButton").OnClick, [this, &row] {
            if (onRowTap) onRowTap(_rowOf.at(&row));
        });
}

void PvpArenaStandingsBoard::OnRevealProgress(float progress) {
    const std::pair<int, int> now{CountAt(_from.rank, _to.rank, progress), CountAt(_from.score, _to.score, progress)};
    if (now == _shown) return;
    _shown = now;
    PvpArenaStandingRowData counted = _to;
    counted.rank = now.first;
    counted.score = now.second;
    ShowRankBadge(Flyer().Find("rank"), counted.rank);
    Flyer().Find<Label>("scoreText").SetText(std::to_string(counted.score));
    if (onOwnTick) onOwnTick(counted);
}

} // namespace vg
