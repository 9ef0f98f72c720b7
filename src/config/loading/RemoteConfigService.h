#pragma once

#include "base/files/SafeFile.h"
#include "base/records/Json.h"
#include "config/loading/IRemoteConfigService.h"

#include <string>
#include <string_view>

namespace vg {

class DataFolder;
class IDeviceClock;
class IHttpClient;
class Scheduler;
struct ServiceAddresses;

/// Fetches the remote settings as one JSON object, and keeps the last one that was taken whole for starts without a
/// network.
/// With no address set it has no values.
class RemoteConfigService final : public IRemoteConfigService {
public:
    struct Deps {
        ServiceAddresses& addresses;
        IHttpClient& http;
        DataFolder& folder;
        Scheduler& scheduler;
        IDeviceClock& clock;
    };
    explicit RemoteConfigService(Deps deps);

    Task<> FetchAndActivateAsync() override;
    const Json* GetValue(std::string_view key) const override { return _active.Find(key); }
    void KeepAsLastGood() override;
    std::string FetchInformation() const override { return _fetchInformation; }

private:
    void Activate(std::string_view text);
    void LogFetch(std::string_view status, std::string_view failureReason);

    Deps _deps;
    SafeFile _lastFetched;
    Json _active;
    /// The text of this run's answer, until it is kept.
    std::string _fetched;
    std::string _fetchInformation = "no fetch";
};

} // namespace vg
