#pragma once

#include "ui/widgets/AnimatedLeaderboard.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vg {

/// A row of the table: a player, or the line under the places that move up, or over those that move down.
enum class PvpArenaLeaderboardRowKind { Player, PromoteSeparator, DemoteSeparator };

struct PvpArenaLeaderboardViewItemData {
    PvpArenaLeaderboardRowKind Kind = PvpArenaLeaderboardRowKind::Player;
    int Rank = 0;
    bool IsLocal = false;
    /// A place kept open while the player's row climbs.
    bool Hidden = false;
    std::string Username;
    int Score = 0;
    std::string AvatarKey;
    /// Whose row it is, for the profile that a tap on it opens; empty on a separator.
    std::string OwnerId;
    std::int64_t Power = 0;
};

/// One player's row of the table: rank or medal, picture, name, power and points. A hidden row keeps its place
/// unseen.
class PvpArenaLeaderboardViewItem final : public Behaviour {
public:
    /// `tapName` names the row's tap, if it has one.
    explicit PvpArenaLeaderboardViewItem(Node& node, std::string_view tapName = {});

    /// Shows `data`; a tap on the row then calls `onClick` only.
    void Bind(const PvpArenaLeaderboardViewItemData& data, std::function<void()> onClick = {});

private:
    std::function<void()> _onClick;
};

/// The bracket's table, which plays the player's climb after a match: the own row lifts off, the table rolls under
/// it, and it lands at its new place.
class PvpArenaLeaderboardAdapter final : public AnimatedLeaderboard<PvpArenaLeaderboardViewItemData> {
public:
    using AnimatedLeaderboard::AnimatedLeaderboard;

    /// Where the table stands once rows are shown: where it was, at its first row, or with the player's row centred.
    enum class Framing { Keep, Top, Own };
    /// The rows as they stand.
    void ShowRows(std::vector<PvpArenaLeaderboardViewItemData> rows, Framing framing);
    /// The climb from `oldRow`, the player's row before the match, to where `rows` have it now. False, with the rows
    /// shown as they stand, when the player isn't on them or holds no better rank than before.
    bool TrySetup(std::vector<PvpArenaLeaderboardViewItemData> rows, PvpArenaLeaderboardViewItemData oldRow);
    /// Plays what `TrySetup` set up after `delaySeconds`, with the table held still meanwhile; the flyer then goes,
    /// and the player's row scrolls with the others again.
    Task<> PlayClimb(float delaySeconds = 0);
    /// Puts the flyer away.
    void EndReveal();
    /// Lets the table be dragged and scrolled, or not.
    void SetInputEnabled(bool enabled);
    /// Gets the player's row that was tapped, as it reads.
    std::function<void(const PvpArenaLeaderboardViewItemData&)> OnRowClicked;
    /// Gets the player's row as it reads at each step of a climb, so that the pinned row counts along with the flyer.
    std::function<void(const PvpArenaLeaderboardViewItemData&)> OnOwnRowTicked;

protected:
    void BindRow(Node& row, const PvpArenaLeaderboardViewItemData& item) override;
    std::string_view TemplateOf(const PvpArenaLeaderboardViewItemData& item) const override;
    void OnRevealProgress(float progress) override;

private:
    /// Counts the climbs, so that one that was cancelled doesn't free the table under the climb that followed it.
    int _climbs = 0;
    PvpArenaLeaderboardViewItemData _oldItem;
    PvpArenaLeaderboardViewItemData _ownRow;
    /// The rank and score that the flyer shows.
    std::pair<int, int> _shown;
    /// The rows that the climb ends on, with the player's in sight.
    std::vector<PvpArenaLeaderboardViewItemData> _finalItems;
    PvpArenaLeaderboardViewItem& _flyerView = Flyer().Add<PvpArenaLeaderboardViewItem>();
};

} // namespace vg
