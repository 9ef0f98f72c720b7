#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// The places of an arena lineup: the most heroes that fight for one side.
inline constexpr int PvpLineupSize = 3;

/// One piece of gear in the defence's snapshot, in the form that the server keeps.
struct PvpEquipmentDto {
    std::string id;
    std::string rarity; ///< By name.
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(PvpEquipmentDto, (), (id, rarity, level))

struct PvpRuneDto {
    std::string id;
    std::string rarity; ///< By name.
};
BOOST_DESCRIBE_STRUCT(PvpRuneDto, (), (id, rarity))

/// What all fighters of one side share.
struct PvpLoadoutDto {
    float baseDamage = 0;
    float baseHp = 0;
    int evolutionLevels = 0;
    int topUnlockedMajorConfigIndex = 0;
    std::vector<PvpEquipmentDto> equipment;
    std::vector<PvpRuneDto> runes;
};
BOOST_DESCRIBE_STRUCT(PvpLoadoutDto, (),
                      (baseDamage, baseHp, evolutionLevels, topUnlockedMajorConfigIndex, equipment, runes))
VG_DESCRIBE_RANGES(PvpLoadoutDto, {"equipment", 0, ValueRanges::Holdings}, {"runes", 0, ValueRanges::Holdings})

struct PvpSnapshotHeroDto {
    std::string id;
    int level = 0;
    int star = 0;
};
BOOST_DESCRIBE_STRUCT(PvpSnapshotHeroDto, (), (id, level, star))

/// A player as their opponents fight them.
struct PvpSnapshotSideDto {
    PvpLoadoutDto loadout;
    std::string selectedHeroId;
    std::vector<PvpSnapshotHeroDto> heroes; ///< Every hero owned.
};
BOOST_DESCRIBE_STRUCT(PvpSnapshotSideDto, (), (loadout, selectedHeroId, heroes))
VG_DESCRIBE_RANGES(PvpSnapshotSideDto, {"heroes", 0, ValueRanges::Holdings})

} // namespace vg
