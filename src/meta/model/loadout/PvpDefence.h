#pragma once

#include "data/pvp/PvpSnapshotSideDto.h"

#include <span>
#include <string>
#include <vector>

namespace vg {

struct EquipmentData;
struct EvolutionData;
struct HeroesData;
struct PlayerConfig;
struct RuneData;

/// The records of a save that the arena's defence is made of.
struct PvpDefenceRecords {
    const HeroesData& heroes;
    const EquipmentData& equipment;
    const RuneData& runes;
    const EvolutionData& evolution;
    std::span<const std::string> lineup;
};

/// A player's defence as other players fight it: the side's base values and ids, from which their match rebuilds the
/// stats, and the lineup of owned heroes.
struct PvpDefence {
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
};

/// The defence of these records. The game stores it for the server, and the server makes it again from the same
/// records of the cloud save, so that a defence can't hold what its save doesn't.
PvpDefence MakePvpDefence(const PvpDefenceRecords& records, const PlayerConfig& player);

} // namespace vg
