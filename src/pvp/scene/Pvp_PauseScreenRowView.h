#pragma once

#include "engine/scene/Behaviour.h"
#include "pvp/scene/PvpHudRecords.h"

#include <span>
#include <string>
#include <string_view>

namespace vg {

struct SheetDatabase;

/// One lineup slot of both sides, as the pause and the learned skills show it: the player's hero on the left, the
/// opponent's on the right, and between them the items that the slot has learned, which the two heroes share.
class Pvp_PauseScreenRowView final : public Behaviour {
public:
    explicit Pvp_PauseScreenRowView(Node& node) : Behaviour(node) {}

    /// Fills the rows `pauseRow0` and on below `holder`, row i from slot i of each side. A side with fewer slots
    /// leaves its card of the row empty; the items are the player's slot's, or the opponent's where the player has
    /// no such slot.
    static void PopulatePairs(Node& holder, std::span<const Pvp_HeroDisplay> player,
                              std::span<const Pvp_HeroDisplay> opponent, const SheetDatabase* tables);

    /// A row with neither hero is hidden.
    void Populate(std::string_view localHeroId, std::string_view enemyHeroId, std::span<const std::string> itemIds,
                  const SheetDatabase* tables);

private:
    void ShowHero(std::string_view card, std::string_view heroId, const SheetDatabase* tables);
};

} // namespace vg
