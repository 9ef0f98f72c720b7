#pragma once

#include "base/tasks/Task.h"

#include <string>
#include <string_view>

namespace vg {

class Json;

/// How the remote service fetches.
struct RemoteFetchSettings {
    float fetchTimeoutSeconds = 5;
    /// A fetch asked for sooner after the last one sends nothing, and keeps the values it has.
    float minimumFetchIntervalSeconds = 10;
};

/// How the last fetch went.
struct RemoteFetchInformation {
    std::string lastFetchStatus = "Pending"; ///< "Success", "Failure" or "Pending".
    std::string fetchTime;
    std::string failureReason;

    std::string ToString() const;
};

/// The outside source of the remote settings. Its values are the defaults that it is given until a fetch has been
/// activated, in this run or an earlier one.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    /// `defaults` is an object of values by key: a boolean, a whole number or a section's JSON text. Completes once
    /// they are in force.
    virtual Task<> SetDefaultsAsync(Json defaults) = 0;
    virtual Task<> SetSettingsAsync(RemoteFetchSettings settings) = 0;
    /// Fetches the latest values, which `ActivateAsync` then makes the active ones. Completes once the fetch is over,
    /// which `FetchSucceeded` and `FetchInformation` then tell of. Never completes within the calling frame.
    virtual Task<> FetchAsync() = 0;
    /// Whether the last fetch brought values to activate.
    virtual bool FetchSucceeded() const = 0;
    /// True when the fetched values differ from the active ones, which they then replace.
    virtual Task<bool> ActivateAsync() = 0;
    /// Keeps the values of this run's activated fetch for the starts without a network, once they are known to be
    /// taken whole. Nothing is kept when no fetch of this run was activated.
    virtual void KeepAsLastGood() {}
    /// The active value of a key, else its default, or null when there is neither.
    virtual const Json* GetValue(std::string_view key) const = 0;
    virtual RemoteFetchInformation FetchInformation() const { return {}; }
};

} // namespace vg
