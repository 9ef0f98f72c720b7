#pragma once

#include "platform/analytics/AnalyticsParameter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class EquipmentDataRepo;
class RuneDataRepo;
struct PvpLoadoutDto;
struct SheetDatabase;

/// What a hero wears, place by place, as the reports list it. An empty place has an empty id.
struct ReportedLoadout {
    struct Piece {
        std::string id;
        std::string rarity;
        std::string level;
    };
    /// By slot: weapon, body armour, amulet, belt, gloves, boots.
    std::array<Piece, 6> equipment;
    /// By category, core, phase, iron and primal, with as many places as each has.
    std::array<std::vector<Piece>, 4> runes;

    /// The player's own, as worn now.
    static ReportedLoadout OfPlayer(const EquipmentDataRepo& equipment, const RuneDataRepo& runes,
                                    const SheetDatabase& tables);
    /// A side of a match: each piece goes to the slot or category that its table gives it, in the loadout's order;
    /// what has none, or finds its places taken, is left out.
    static ReportedLoadout OfMatchSide(const PvpLoadoutDto& loadout, const SheetDatabase& tables);
};

/// The gear and then the runes, as lists by place with commas between. Each name is the prefix and the field,
/// "player_equipment_dmg", or the field alone without a prefix.
AnalyticsParameters DescribeLoadout(const ReportedLoadout& loadout, std::string_view prefix = {});

} // namespace vg
