#pragma once

#include "base/tasks/Task.h"

#include <string>
#include <string_view>

namespace vg {

class Json;

/// The outside source of the remote settings.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    /// Fetches the latest values and makes them the active ones. A failure leaves those of the last good fetch, even
    /// of an earlier run. Never completes within the calling frame.
    virtual Task<> FetchAndActivateAsync() = 0;
    /// Keeps the values of this run's fetch for the starts without a network, once they are known to be taken whole.
    /// Nothing is kept when no fetch of this run succeeded.
    virtual void KeepAsLastGood() {}
    /// The active value of a key, or null when there is none and the baked one stands.
    virtual const Json* GetValue(std::string_view key) const = 0;
    /// How the last fetch went, for the log.
    virtual std::string FetchInformation() const { return "no fetch"; }
};

} // namespace vg
