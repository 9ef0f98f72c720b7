#pragma once

#include "liveops/race/RushArenaService.h"
#include "ui/widgets/AnimatedLeaderboard.h"

#include <optional>
#include <vector>

namespace vg {

/// How the player's row goes from its place before a run to its place after it.
struct RushArenaClimb {
    enum class Show {
        /// No better rank: the board as it is.
        Still,
        /// A better rank without passing a row of the list: only the numbers count.
        NumbersOnly,
        /// The rows passed make way.
        Reveal,
    };
    using Row = RushArenaLeaderboardViewItemData;

    Show show = Show::Still;
    Row own;
    Row old;
    /// The board after the run, the player's row hidden: the flyer stands in for it.
    std::vector<Row> finalItems;
    int ownIndex = 0;
    /// For a reveal: the board before the run, the others with their old ranks, with a hidden row at the old place and
    /// a hidden gap at the new one. One longer than `finalItems`.
    std::vector<Row> transitionItems;
    int gapIndex = 0;
    int oldOwnIndex = 0;
    bool directSwap = false;
    /// Ranks gained.
    int revealDistance = 0;
};

/// None when the player's row isn't on the board `after`.
std::optional<RushArenaClimb> PlanRushArenaClimb(const std::vector<RushArenaLeaderboardViewItemData>& after,
                                                 const std::optional<RushArenaLeaderboardViewItemData>& before);

/// The numbers that the flyer shows at a share of the climb, rounded half to even.
struct RushArenaClimbNumbers {
    int rank = 0;
    int score = 0;
    bool operator==(const RushArenaClimbNumbers&) const = default;
};
RushArenaClimbNumbers RushArenaClimbAt(const RushArenaClimb& climb, float progress);

/// The day's board after a run: the player's row climbs from where it stood before to its new place, while a counter
/// shows the places gained.
class RushArenaResultBoard final : public AnimatedLeaderboard<RushArenaLeaderboardViewItemData> {
public:
    using AnimatedLeaderboard::AnimatedLeaderboard;

    /// Stages the climb from `before` to the own row of `after`; false, staging nothing, when the player isn't on it.
    bool TrySetup(const std::vector<RushArenaLeaderboardViewItemData>& after,
                  const std::optional<RushArenaLeaderboardViewItemData>& before);

private:
    void BindRow(Node& row, const RushArenaLeaderboardViewItemData& item) override;
    void OnRevealProgress(float progress) override;
    void BindFlyer(RushArenaClimbNumbers numbers);

    RushArenaClimb _climb;
    RushArenaClimbNumbers _shown;
};

} // namespace vg
