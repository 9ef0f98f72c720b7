#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// Which of a bought starter pack's three daily rewards have been claimed.
struct StarterPackClaimState {
    std::string sku;
    bool day1Claimed = false;
    bool day2Claimed = false;
    bool day3Claimed = false;

    bool IsFullyClaimed() const { return day1Claimed && day2Claimed && day3Claimed; }
    bool IsDayClaimed(int day) const;
};
BOOST_DESCRIBE_STRUCT(StarterPackClaimState, (), (sku, day1Claimed, day2Claimed, day3Claimed))

struct NewbiePackData {
    int dataVersion = 1;
    std::int64_t endTimestamp = 0; ///< The end of the offer; 0 until it is unlocked.
    std::int64_t lastAutoPopupTimestamp = 0;
    std::vector<StarterPackClaimState> claimStates;
};
BOOST_DESCRIBE_STRUCT(NewbiePackData, (), (dataVersion, endTimestamp, lastAutoPopupTimestamp, claimStates))
VG_DESCRIBE_RANGES(NewbiePackData, {"claimStates", 0, ValueRanges::Holdings})

/// The starter pack offer, and the claims of the packs bought.
class NewbiePackDataRepo final : public DataRepo<NewbiePackData> {
public:
    using DataRepo::DataRepo;

    bool IsUnlocked() const { return _runtimeData.endTimestamp > 0; }
    std::int64_t GetEndTimestamp() const { return _runtimeData.endTimestamp; }
    void SetEndTimestamp(std::int64_t endTimestamp) { Store(_runtimeData.endTimestamp, endTimestamp); }
    void RecordUnlock(std::int64_t endTimestamp) { SetEndTimestamp(endTimestamp); }
    void ForceUnlock(std::int64_t endTimestamp) { SetEndTimestamp(endTimestamp); }

    std::int64_t GetLastAutoPopupTimestamp() const { return _runtimeData.lastAutoPopupTimestamp; }
    void RecordAutoPopupShown(std::int64_t timestamp) { Store(_runtimeData.lastAutoPopupTimestamp, timestamp); }
    void ResetAutoPopupCooldown() { RecordAutoPopupShown(0); }

    std::optional<StarterPackClaimState> GetClaimState(std::string_view sku) const;
    void EnsureClaimState(std::string_view sku);
    bool IsDayClaimed(std::string_view sku, int day) const;
    /// False for a day other than 1, 2 and 3.
    bool SetDayClaimed(std::string_view sku, int day, bool claimed);

    void ResetClaimState(std::string_view sku);
    void ClearAllClaimStates() { Store(_runtimeData.claimStates, {}); }
    void ResetAll() { Store(_runtimeData, {.dataVersion = _runtimeData.dataVersion}); }

private:
    StarterPackClaimState* FindState(std::string_view sku);
    /// A pack's claims are kept once: a pack that the file lists again keeps each day that any of its copies claimed.
    bool MendDamage() override;
    bool PullBackTimes(DateTime now) override { return PullBack(_runtimeData.lastAutoPopupTimestamp, now); }
    /// Its sale, from when the player first reached its chapter, once the game's time is known.
    bool IsRebuiltLater() const override { return true; }
};

} // namespace vg
