#pragma once

#include "base/records/Reflect.h"
#include "data/pvp/PvpSnapshotSideDto.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The heroes picked for the arena, leader first.
struct PvpLineupData {
    int dataVersion = 1;
    std::vector<std::string> lineupHeroIds; ///< The leader first.
};
BOOST_DESCRIBE_STRUCT(PvpLineupData, (), (dataVersion, lineupHeroIds))
VG_DESCRIBE_RANGES(PvpLineupData, {"lineupHeroIds", 0, PvpLineupSize})

/// The heroes that the player attacks and defends with. Duplicates are the lineup service's affair.
class PvpLineupDataRepo final : public DataRepo<PvpLineupData> {
public:
    using DataRepo::DataRepo;

    const std::vector<std::string>& GetLineupHeroIds() const { return _runtimeData.lineupHeroIds; }
    void SetLineup(std::vector<std::string> heroIds) { Store(_runtimeData.lineupHeroIds, std::move(heroIds)); }
    void ClearLineup() { SetLineup({}); }

    void AddLineupHero(std::string heroId);
    bool RemoveLineupHero(std::string_view heroId);
    // These two throw for an index outside the lineup.
    void SetLineupHero(int index, std::string heroId);
    void SwapLineupHeroes(int indexA, int indexB);
};

} // namespace vg
