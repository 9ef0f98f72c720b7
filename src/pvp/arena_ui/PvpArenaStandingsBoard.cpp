#include "pvp/arena_ui/PvpArenaStandingsBoard.h"

#include "base/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/RankBadge.h"

#include <algorithm>
#include <cmath>

namespace vg {

void PvpArenaStandingsBoard::ShowRows(std::vector<PvpArenaStandingRowData> rows) {
    const auto own = std::ranges::find_if(rows, &PvpArenaStandingRowData::own);
    const int ownIndex = own == rows.end() ? 0 : static_cast<int>(own - rows.begin());
    // The player's row is one of the list's, and the flyer is only out during a climb. Rows shown anew end any climb,
    // also one that a closed lobby left half way, and the table scrolls again.
    Flyer().SetActive(false);
    ++_climbs;
    Rows().SetDraggable(true);
    _landed = rows;
    SetupStatic(std::move(rows), ownIndex);
}

Task<> PvpArenaStandingsBoard::PlayClimb() {
    Rows().SetDraggable(false);
    const Guard freed([this, climb = ++_climbs] {
        if (climb == _climbs) Rows().SetDraggable(true);
    });
    co_await PlayRevealAsync();
    Flyer().SetActive(false);
    UpdateItems(std::move(_landed));
}

void PvpArenaStandingsBoard::Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after) {
    const auto own = std::ranges::find_if(after, &PvpArenaStandingRowData::own);
    if (own == after.end()) return ShowRows(std::move(after));
    const int newIndex = static_cast<int>(own - after.begin());
    _to = *own;
    // The flyer stands in for the player's row until it has landed.
    _landed = after;
    own->hidden = true;
    _from = before;
    _from.own = true;
    if (onOwnTick) onOwnTick(_from);
    Flyer().SetActive(true);
    BindRow(Flyer(), _from);
    // The row that holds the old rank now, counted past the separators.
    int oldIndex = static_cast<int>(after.size());
    for (int index = 0, place = 0; index < static_cast<int>(after.size()); ++index) {
        if (after[static_cast<std::size_t>(index)].kind != PvpArenaLeaderboardRowKind::Player) continue;
        if (++place == _from.rank) {
            oldIndex = index;
            break;
        }
    }
    oldIndex = std::max(oldIndex, newIndex);
    const int distance = std::max(_from.rank - _to.rank, 0);
    if (oldIndex <= newIndex) return SetupNumbersOnly(std::move(after), newIndex, distance);
    // During the climb: the others as they stand now, a gap at the new place and one at the old.
    std::vector<PvpArenaStandingRowData> transition = after;
    transition[static_cast<std::size_t>(newIndex)].hidden = true;
    PvpArenaStandingRowData gap = _from;
    gap.hidden = true;
    const int oldGapIndex = std::min(oldIndex + 1, static_cast<int>(transition.size()));
    transition.insert(transition.begin() + oldGapIndex, gap);
    // The others' ranks as they were before the climb: the player still held the old place, not the new one.
    int place = 0;
    for (int index = 0; index < static_cast<int>(transition.size()); ++index) {
        PvpArenaStandingRowData& row = transition[static_cast<std::size_t>(index)];
        if (row.kind != PvpArenaLeaderboardRowKind::Player || index == newIndex) continue;
        ++place;
        if (index != oldGapIndex) row.rank = place;
    }
    SetupReveal(std::move(transition), std::move(after), newIndex, oldGapIndex, false, distance);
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
    if (_rankOfRow.insert_or_assign(&row, data.rank).second)
        Listen(row.Find<Button>("standingButton").OnClick, [this, &row] {
            if (onRowTap) onRowTap(_rankOfRow.at(&row));
        });
}

void PvpArenaStandingsBoard::OnRevealProgress(float progress) {
    const auto between = [progress](int from, int to) {
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
    };
    PvpArenaStandingRowData counted = _to;
    counted.rank = between(_from.rank, _to.rank);
    counted.score = between(_from.score, _to.score);
    ShowRankBadge(Flyer().Find("rank"), counted.rank);
    Flyer().Find<Label>("scoreText").SetText(std::to_string(counted.score));
    if (onOwnTick) onOwnTick(counted);
}

} // namespace vg
