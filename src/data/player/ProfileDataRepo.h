#pragma once

#include "base/records/Reflect.h"
#include "base/time/DateTime.h"
#include "config/tables/ValueRanges.h"
#include "core/time/GameCalendar.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vg {

/// The avatar chosen and the ones seen, and how often and when the name was last changed.
struct ProfileData {
    int dataVersion = 1;
    std::string avatarKey = "avatar_01";
    int nameChangeCount = 0;
    std::int64_t lastNameChangeTimestamp = 0;
    ClaimedSet<std::string> seenAvatarKeys;
};
BOOST_DESCRIBE_STRUCT(ProfileData, (),
                      (dataVersion, avatarKey, nameChangeCount, lastNameChangeTimestamp, seenAvatarKeys))
VG_DESCRIBE_RANGES(ProfileData, {"seenAvatarKeys", 0, ValueRanges::Holdings})

/// The player's avatar, and the history of their name.
class ProfileDataRepo final : public DataRepo<ProfileData> {
public:
    using DataRepo::DataRepo;

    /// As many as the range of the saved list holds: beyond it a start would cut the list again, and warn of it.
    static constexpr auto MaxSeenAvatarKeys = static_cast<std::size_t>(ValueRanges::Holdings);

    bool IsAvatarSeen(std::string_view avatarKey) const { return _runtimeData.seenAvatarKeys.contains(avatarKey); }
    /// At the cap, the oldest makes room.
    void MarkAvatarSeen(std::string_view avatarKey) {
        CommitIf(_runtimeData.seenAvatarKeys.InsertKeepingNewest(avatarKey, MaxSeenAvatarKeys));
    }
    void SetAvatarKey(std::string key) { Store(_runtimeData.avatarKey, std::move(key)); }

    void RecordNameChange(DateTime now) {
        _runtimeData.lastNameChangeTimestamp = now.ToUnixSeconds();
        Increase(_runtimeData.nameChangeCount);
    }

private:
    bool PullBackTimes(DateTime now) override { return PullBack(_runtimeData.lastNameChangeTimestamp, now); }
};

} // namespace vg
