#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// Opens the read-only loadout of a player that a board shows: this one, or another, fetched from the server.
class IPlayerProfiles {
public:
    virtual ~IPlayerProfiles() = default;

    virtual Task<> ShowLocalPlayerAsync(bool showLineup) = 0;
    /// False, and a toast, when the server can't say; the name and avatar are the board's.
    virtual Task<bool> ShowPlayerAsync(std::string ownerId, std::string username, std::string avatarKey,
                                       bool showLineup) = 0;
    /// Uploads the records that others' views of this player are made from. False when the upload failed.
    virtual Task<bool> ShareOwnProfileAsync() = 0;
};

} // namespace vg
