#pragma once

#include "config/remote/ArenaSettings.h"
#include "config/tables/ItemRows.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"
#include "config/tuning/PlayerConfig.h"
#include "pvp/components/PvpModeConfig.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A recorded fight and its hash, step by step, as x86-64 and ARM64 both play it. A change of the rules that changes a
/// fight changes its hash: then look at why, and write the new one here.
struct RecordedFight {
    std::string_view record;
    std::uint64_t hash;
};

inline constexpr RecordedFight ShippedFight{"config/pvp/pvp_test_match.json", 0x8e4322b0b8b1a31e};

/// The shipped record, then one for each part of the arsenal, then the guns alone, a mirror, and revivals: by armour
/// with its boost after, and by rune with its damage for each.
inline constexpr RecordedFight RecordedFights[]{
    ShippedFight,
    {"fixtures/pvp/melee.json", 0xe44ffc02bd866aae},
    {"fixtures/pvp/burning.json", 0x7b7b0aa5280d2ce9},
    {"fixtures/pvp/freezing.json", 0x0a58a5b14e7d11e6},
    {"fixtures/pvp/shocking.json", 0x615300112c5084ea},
    {"fixtures/pvp/poison.json", 0x79c670b76ce30d69},
    {"fixtures/pvp/link.json", 0xaf0ec20d69a85d36},
    {"fixtures/pvp/zones.json", 0xd967ac1aaa7aaa89},
    {"fixtures/pvp/grenades.json", 0x1f347bac0b0e4370},
    {"fixtures/pvp/incinerate.json", 0x1ee2e7eddb8ffc47},
    {"fixtures/pvp/shadow.json", 0x8b757711640b79de},
    {"fixtures/pvp/strikes.json", 0x24cb3bc277eb3667},
    {"fixtures/pvp/stacks.json", 0x3f6bc6e908bcad6e},
    {"fixtures/pvp/archers.json", 0x768cf3e9949aafb6},
    {"fixtures/pvp/meteors.json", 0x693c7575d8c5bbdb},
    {"fixtures/pvp/lightning.json", 0xf5cc1232c49ccd43},
    {"fixtures/pvp/orbitals.json", 0x7bf8b8492cfea441},
    {"fixtures/pvp/guns_only.json", 0x06a3c012983ec0d8},
    {"fixtures/pvp/mirror.json", 0x618fb255e246f3eb},
    {"fixtures/pvp/revivals.json", 0x5ff8a95b44a79ccf},
    {"fixtures/pvp/ankh.json", 0x1947685b097b9009},
};

/// Where a recorded fight's setup is kept: what the game makes of its record with the tables and the loadout rules.
inline std::string SetupFileOf(std::string_view record) {
    const std::string_view name = record.substr(record.rfind('/') + 1);
    return "fixtures/pvp/setups/" + std::string(name);
}

/// What the rules of a match read besides its setup: the tuning and the item table, as the game has them.
struct PvpRulesTuning {
    PvpModeConfig mode;
    PvpArenaConfig arena;
    PlayerConfig player;
    GameplayConfig gameplay;
    OrbitalConfig orbitals;
    std::vector<Item> items;
};
BOOST_DESCRIBE_STRUCT(PvpRulesTuning, (), (mode, arena, player, gameplay, orbitals, items))

inline constexpr std::string_view RulesTuningFile = "fixtures/pvp/setups/tuning.json";

} // namespace vg
