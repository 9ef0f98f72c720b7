#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct ArenaAttackStartResponse;
struct PvpSnapshotSideDto;

/// Plays an arena fight again from what the server issued for it: the seed and both sides decide a fight, the same on
/// every machine, so the server books what happened rather than what it is told.
class IArenaReferee {
public:
    /// True when the attacker wins the fight that `issued` starts. A fight that can't be played is the attacker's
    /// loss, as the game counts a match that it can't read as a forfeit.
    virtual bool AttackerWins(const ArenaAttackStartResponse& issued) = 0;
    /// What a defence from a cloud save holds that no game could have made (a hero twice in the lineup, a level past
    /// the tables), since a fight played from it would be played fairly and still be forged; empty when there is
    /// nothing.
    virtual std::string FindImpossible(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) = 0;
    /// An object of the player's cloud save by its key; empty when there is none.
    using SavedObject = std::function<std::string(std::string_view key)>;
    /// What the defence uploaded with a cloud save holds that the rest of that save doesn't give: the game's own rules
    /// make the defence again of the save's heroes, gear, runes, evolution and lineup, and the two must agree, so that
    /// an upload can't field a side that its save doesn't hold. Empty when they agree.
    virtual std::string FindUnlikeSave(const SavedObject& saved) = 0;
    /// The powers that a cloud save's own records give, by the game's rules and the settings in force, in place of
    /// those uploaded with its defence, which are only the client's word. None when the save lacks what they are made
    /// of.
    struct Powers {
        std::int64_t combat = 0; ///< The selected hero's.
        std::int64_t lineup = 0; ///< The arena lineup's.
    };
    virtual std::optional<Powers> PowersOf(const SavedObject& saved) = 0;
    /// The heroes of the same tier as this one, which fight on the same curve of levels, this one among them: a bot
    /// fields these in its place. None for a hero that the tables don't know.
    virtual std::vector<std::string> HeroesLike(const std::string& heroId) = 0;
    /// A side's lineup power, rated by the rules with which the game rates the player's own and a fight's sides: what
    /// the standings show of a bot, so that its rows and its fight tell the same figure.
    virtual std::int64_t RateLineup(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) = 0;

protected:
    ~IArenaReferee() = default;
};

} // namespace vg
