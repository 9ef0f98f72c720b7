#pragma once

#include "base/tasks/Task.h"

namespace vg {

/// A repository as the persistence service drives it.
class IPersistentRepository {
public:
    virtual ~IPersistentRepository() = default;

    /// Reads the save file, once, at the start. A repository whose load has thrown is never saved.
    virtual void Load() = 0;
    /// Writes the record as it is now, in the background, and throws when that fails. Gives false, and does nothing,
    /// while an earlier write is still running.
    virtual Task<bool> SaveAsync() = 0;
    /// Whether there is a commit that is still to be written.
    virtual bool IsDirty() const = 0;
    virtual bool NeedsNotification() const = 0;
    virtual void NotifyDataChanged() = 0;
};

} // namespace vg
