#pragma once

#include "ui/widgets/AnimatedLeaderboard.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vg {

/// A row of the table: a player, or the line under the places that move up, or over those that move down.
enum class PvpArenaLeaderboardRowKind { Player, PromoteSeparator, DemoteSeparator };

struct PvpArenaStandingRowData {
    PvpArenaLeaderboardRowKind kind = PvpArenaLeaderboardRowKind::Player;
    int rank = 0;
    std::string name;
    int score = 0;
    std::string powerText;
    std::string avatarKey;
    /// Whose row it is, for the profile that a tap on it opens; empty on a separator.
    std::string ownerId;
    bool own = false;
    /// A place kept open while the player's row climbs.
    bool hidden = false;
};

/// The bracket's table, which plays the player's climb after a match: the own row lifts off, the table rolls under
/// it, and it lands at its new place.
class PvpArenaStandingsBoard final : public AnimatedLeaderboard<PvpArenaStandingRowData> {
public:
    using AnimatedLeaderboard::AnimatedLeaderboard;

    /// Where the table stands once rows are shown: where it was, at its first row, or with the player's row centred.
    enum class Framing { Keep, Top, Own };
    /// The rows as they stand.
    void ShowRows(std::vector<PvpArenaStandingRowData> rows, Framing framing);
    /// The climb from `before`, the player's row before the match, to where the rows have it now. False, with the rows
    /// shown as they stand, when the player isn't on them or holds no better rank than before.
    bool Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after);
    /// Plays what `Stage` set up after `delaySeconds`; the player's row then scrolls with the others again. The table
    /// can't be dragged meanwhile, and can again once the climb ends or rows are shown anew.
    Task<> PlayClimb(float delaySeconds = 0);
    /// Gets the player's row that was tapped, as it reads.
    std::function<void(const PvpArenaStandingRowData&)> onRowTap;
    /// Gets the player's row as it reads at each step of a climb, so that the pinned row counts along with the flyer.
    std::function<void(const PvpArenaStandingRowData&)> onOwnTick;

protected:
    void BindRow(Node& row, const PvpArenaStandingRowData& item) override;
    std::string_view TemplateOf(const PvpArenaStandingRowData& item) const override;
    void OnRevealProgress(float progress) override;

private:
    /// Counts the climbs, so that one that was cancelled doesn't free the table under the climb that followed it.
    int _climbs = 0;
    PvpArenaStandingRowData _from;
    PvpArenaStandingRowData _to;
    /// The rank and score that the flyer shows.
    std::pair<int, int> _shown;
    /// The rows that the climb ends on, with the player's in sight.
    std::vector<PvpArenaStandingRowData> _landed;
    /// What each row view shows now: a climb shows the others at the places they held, so a rank would name
    /// another player.
    std::map<const Node*, PvpArenaStandingRowData> _rowOf;
};

} // namespace vg
