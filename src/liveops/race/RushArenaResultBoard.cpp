/*
 * Plans how the player's row gets from its place before a run to the one after it, and moves a
 * flyer row along that plan. PlanRushArenaClimb works from the two states alone; TrySetup keeps
 * its plan and hands the parts that the chosen kind of show needs to the base class. As the reveal
 * goes on, OnRevealProgress turns its share into a rank and a score and redraws the flyer.
 */
#include "liveops/race/RushArenaResultBoard.h"

#include "engine/ui/Label.h"
#include "liveops/race/RushArenaLeaderboardViewItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace vg {

std::optional<RushArenaClimb> PlanRushArenaClimb(const std::vector<RushArenaLeaderboardViewItemData>& after,
                                                 const std::optional<RushArenaLeaderboardViewItemData>& before) {
    using Row = RushArenaClimb::Row;
    const auto found = std::ranges::find_if(after, &Row::isLocal);
    if (found == after.end()) return std::nullopt;
    RushArenaClimb climb;
    climb.ownIndex = static_cast<int>(found - after.begin());
    climb.own = *found;
    // Without an earlier row the new one serves as both ends, and the plan stays a still one.
    climb.old = before.value_or(*found);
    climb.finalItems = after;
    climb.finalItems[static_cast<std::size_t>(climb.ownIndex)].hidden = true;
    // A smaller rank is the better one: going from 7 to 7, or from 7 to 9, is no climb.
    if (!before || climb.own.rank >= climb.old.rank) return climb;

    // The rows at the top that still lie ahead of the old score: the player stood just below them.
    int passedBelow = 0;
    for (int index = 0; index < std::ssize(after); ++index) {
        if (index == climb.ownIndex) continue;
        // Relies on rows in order of falling score. With the others at 900, 600, 400 and 200 and
        // an old score of 300, the count stops at 3; a new row at index 1 then climbs from
        // position 3 to 1. An equal score counts as behind the player.
        if (after[static_cast<std::size_t>(index)].score <= climb.old.score) break;
        ++passedBelow;
    }
    climb.revealDistance = climb.old.rank - climb.own.rank;
    if (climb.ownIndex >= passedBelow) {
        climb.show = RushArenaClimb::Show::NumbersOnly;
        return climb;
    }

    climb.show = RushArenaClimb::Show::Reveal;
    const int newPos = climb.ownIndex;
    const int oldPos = std::max(passedBelow, climb.ownIndex);
    // One row passed, as from position 2 to 1: the two rows simply trade places.
    climb.directSwap = oldPos - newPos == 1;
    // The board before the run: the others with the ranks they held, the old place kept and a gap at the new one.
    Row old = climb.old;
    old.hidden = true;
    PreClimbBoard<Row> board =
        BuildPreClimbBoard(climb.finalItems, newPos, oldPos, old, [](const Row&) { return true; });
    climb.transitionItems = std::move(board.rows);
    climb.gapIndex = board.gapIndex;
    climb.oldOwnIndex = board.oldOwnIndex;
    return climb;
}

RushArenaClimbNumbers RushArenaClimbAt(const RushArenaClimb& climb, float progress) {
    return {LeaderboardReveal::CountAt(climb.old.rank, climb.own.rank, progress),
            LeaderboardReveal::CountAt(climb.old.score, climb.own.score, progress)};
}

bool RushArenaResultBoard::TrySetup(const std::vector<RushArenaLeaderboardViewItemData>& after,
                                    const std::optional<RushArenaLeaderboardViewItemData>& before) {
    // Set ahead of the plan, so that the dash stands there even when the player isn't on the board
    // and nothing is staged.
    Find<Label>("deltaText").SetText("-");
    std::optional<RushArenaClimb> climb = PlanRushArenaClimb(after, before);
    if (!climb) return false;
    _climb = std::move(*climb);
    switch (_climb.show) {
    case RushArenaClimb::Show::Still:
        SetupStatic(_climb.finalItems, _climb.ownIndex);
        BindFlyer({_climb.own.rank, _climb.own.score});
        break;
    case RushArenaClimb::Show::NumbersOnly:
        SetupNumbersOnly(_climb.finalItems, _climb.ownIndex, _climb.revealDistance);
        BindFlyer({_climb.old.rank, _climb.old.score});
        break;
    case RushArenaClimb::Show::Reveal:
        SetupReveal(_climb.transitionItems, _climb.finalItems, _climb.gapIndex, _climb.oldOwnIndex, _climb.directSwap,
                    _climb.revealDistance);
        BindFlyer({_climb.old.rank, _climb.old.score});
        break;
    }
    return true;
}

void RushArenaResultBoard::BindRow(Node& row, const RushArenaLeaderboardViewItemData& item) {
    row.GetOrAdd<RushArenaLeaderboardViewItem>().Bind(item, {});
}

// Draws the flyer as the player's row after the run with the given numbers in place of its own,
// and keeps them in _shown for OnRevealProgress to compare with.
void RushArenaResultBoard::BindFlyer(RushArenaClimbNumbers numbers) {
    _shown = numbers;
    RushArenaLeaderboardViewItemData row = _climb.own;
    row.rank = numbers.rank;
    row.score = numbers.score;
    row.hidden = false;
    BindRow(Flyer(), row);
}

void RushArenaResultBoard::OnRevealProgress(float progress) {
    const RushArenaClimbNumbers now = RushArenaClimbAt(_climb, progress);
    // Progress moves in finer steps than whole ranks and points do, so equal numbers need no
    // redraw. The counter follows the shown rank: from an old rank of 12, a shown 9 reads 3.
    if (now == _shown) return;
    BindFlyer(now);
    Find<Label>("deltaText").SetText(std::to_string(_climb.old.rank - now.rank));
}

} // namespace vg
