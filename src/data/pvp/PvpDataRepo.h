#pragma once

#include "base/records/Reflect.h"
#include "data/pvp/PvpSnapshotSideDto.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// The player's defence as the server reads it: its power, its heroes and a snapshot of their gear.
struct PvpData {
    int dataVersion = 1;
    int combatPower = 0;
    int lineupPower = 0;
    std::vector<std::string> lineupHeroIds;
    PvpSnapshotSideDto snapshotSide;
};
BOOST_DESCRIBE_STRUCT(PvpData, (), (dataVersion, combatPower, lineupPower, lineupHeroIds, snapshotSide))
VG_DESCRIBE_RANGES(PvpData, {"lineupHeroIds", 0, PvpLineupSize})

/// The player's defence, which the server reads from the cloud save.
class PvpDataRepo final : public DataRepo<PvpData> {
public:
    using DataRepo::DataRepo;

    int GetCombatPower() const { return _runtimeData.combatPower; }
    void SetCombatPower(int value) { StoreIfChanged(_runtimeData.combatPower, value); }
    int GetLineupPower() const { return _runtimeData.lineupPower; }
    void SetLineupPower(int value) { StoreIfChanged(_runtimeData.lineupPower, value); }

    const PvpSnapshotSideDto& GetSnapshotSide() const { return _runtimeData.snapshotSide; }
    void SetSnapshot(PvpSnapshotSideDto side, std::vector<std::string> lineupHeroIds) {
        Store(_runtimeData.snapshotSide, std::move(side));
        Store(_runtimeData.lineupHeroIds, std::move(lineupHeroIds));
    }
};

} // namespace vg
