#pragma once

#include "base/tasks/Task.h"

#include <string>

namespace vg {

/// The system's permission to track the player across apps. No such prompt exists here, so nothing is ever tracked.
class ATTService final {
public:
    Task<bool> RequestTrackingPermissionAsync() { co_return true; }
    bool IsTrackingAuthorized() const { return false; }
    std::string AdvertisingIdentifier() const { return {}; }
    std::string GetTrackingStatus() const { return "NOT_APPLICABLE"; }
};

} // namespace vg
