#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vg {

/// A repository as the cloud save sees it.
class IRemoteSyncRepository {
public:
    virtual ~IRemoteSyncRepository() = default;

    virtual std::string_view CloudKey() const = 0;
    /// The text of the save file, as of now. None for a repository that was not loaded: its defaults must not
    /// replace the player's progress.
    virtual std::optional<std::string> GetJsonForCloud() const = 0;
    /// Replaces the record, migrates it and commits. Text that is not a record with a "dataVersion" is
    /// refused with a JsonError, and nothing changes.
    virtual void SetDataFromCloud(std::string_view json) = 0;
};

} // namespace vg
