#pragma once

#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// How many sessions this save has counted, and which account it belongs to.
struct SyncMetadata {
    int dataVersion = 0;
    int sessionCount = 0; ///< Between a local save and a cloud save, the one with more sessions wins.
    std::string accountUserId;
};
BOOST_DESCRIBE_STRUCT(SyncMetadata, (), (dataVersion, sessionCount, accountUserId))

/// The cloud save's bookkeeping: whose save this is, and how much it has been played.
class SyncMetadataRepo final : public DataRepo<SyncMetadata> {
public:
    using DataRepo::DataRepo;

    int GetSessionCount() const { return _runtimeData.sessionCount; }
    void IncrementSessionCount() { Increase(_runtimeData.sessionCount); }

    const std::string& GetAccountUserId() const { return _runtimeData.accountUserId; }
    /// The first id stays.
    void SetAccountUserId(std::string userId) {
        if (_runtimeData.accountUserId.empty()) Store(_runtimeData.accountUserId, std::move(userId));
    }

private:
    /// A count that this start didn't read as saved, while it read other records so, is lower than the count of the
    /// save that those records hold, and would give them up for an older cloud copy. The cloud save rebuilds it once
    /// it has heard from the cloud, and until then it isn't written, so that no later start takes it for saved. This
    /// record is loaded after all the others.
    bool IsRebuiltLater() const override { return AnyEarlierReadAsSaved(); }
};

} // namespace vg
