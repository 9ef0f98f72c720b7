#pragma once

#include "base/tasks/Task.h"
#include "core/boot/ConsentData.h"

namespace vg {

/// Finds out what the player allows the game to collect.
class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// Called once, at boot. It may wait for the player to answer a banner.
    virtual Task<> ResolveConsentAsync() = 0;
    /// All false until resolved.
    virtual ConsentData Consent() const = 0;
    virtual bool IsConsentResolved() const = 0;
};

} // namespace vg
