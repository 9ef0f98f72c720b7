#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/PassTiers.h"
#include "data/common/PassRepo.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <array>

namespace vg {

/// Which paid tracks of the bounty pass the player owns, and which steps of each track are claimed.
struct VeilgateBountyData {
    int dataVersion = 1;
    bool hasTier2Pass = false;
    bool hasTier1Pass = false;
    ClaimedSet<int> claimedFreeSteps;
    ClaimedSet<int> claimedTier2Steps;
    ClaimedSet<int> claimedTier1Steps;
};
BOOST_DESCRIBE_STRUCT(VeilgateBountyData, (),
                      (dataVersion, hasTier2Pass, hasTier1Pass, claimedFreeSteps, claimedTier2Steps, claimedTier1Steps))
VG_DESCRIBE_RANGES(VeilgateBountyData, {"claimedFreeSteps", 0, ValueRanges::Holdings},
                   {"claimedTier2Steps", 0, ValueRanges::Holdings}, {"claimedTier1Steps", 0, ValueRanges::Holdings})

inline constexpr std::array<PassTrack<VeilgateBountyData>, 3> VeilgateBountyTracks{{
    {nullptr, &VeilgateBountyData::claimedFreeSteps},
    {&VeilgateBountyData::hasTier1Pass, &VeilgateBountyData::claimedTier1Steps},
    {&VeilgateBountyData::hasTier2Pass, &VeilgateBountyData::claimedTier2Steps},
}};

/// The bounty pass, which follows the player's level and is never reset.
class VeilgateBountyDataRepo final
    : public PassRepo<DataRepo<VeilgateBountyData>, VeilgateBountyTier, VeilgateBountyTracks> {
public:
    using PassRepo::PassRepo;
};

} // namespace vg
