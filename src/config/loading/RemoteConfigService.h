#pragma once

#include "base/files/SafeFile.h"
#include "base/records/Json.h"
#include "config/loading/IRemoteConfigService.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

class DataFolder;
class IDeviceClock;
class IHttpClient;
class Scheduler;
struct ServiceAddresses;

/// Fetches the remote settings as one JSON object, and keeps the last one that was taken whole for starts without a
/// network. With no address set it has only its defaults.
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

    Task<> SetDefaultsAsync(Json defaults) override;
    Task<> SetSettingsAsync(RemoteFetchSettings settings) override;
    Task<> FetchAsync() override;
    bool FetchSucceeded() const override { return _fetched.has_value(); }
    Task<bool> ActivateAsync() override;
    const Json* GetValue(std::string_view key) const override;
    void KeepAsLastGood() override;
    RemoteFetchInformation FetchInformation() const override { return _fetchInformation; }

private:
    static Json ReadValues(std::string_view text);
    void NoteFetch(std::string_view status, std::string_view failureReason);

    Deps _deps;
    SafeFile _lastFetched;
    RemoteFetchSettings _settings;
    Json _defaults = Json::Object{};
    Json _active = Json::Object{};
    /// The text of the last fetch's answer, until it is activated.
    std::optional<std::string> _fetched;
    /// The text of this run's activated answer, until it is kept.
    std::string _activated;
    std::optional<double> _lastFetchAt;
    RemoteFetchInformation _fetchInformation;
};

} // namespace vg
