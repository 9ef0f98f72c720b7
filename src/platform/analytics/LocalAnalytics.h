#pragma once

#include "base/files/LogFile.h"
#include "platform/analytics/IAnalyticsBackend.h"
#include "platform/analytics/IBackendInitialization.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace vg {

class DataFolder;
class Scheduler;

/// Analytics and attribution that never leave the machine: one JSON line each in analytics.jsonl, which is kept small.
/// An event whose `event_id` the file holds already is dropped, as a backend drops one that comes twice: a start that
/// couldn't know that the last one had sent an event sends it again under the same id.
class LocalAnalytics final : public IAnalyticsBackend, public IAttributionBackend, public IBackendInitialization {
public:
    struct Deps {
        DataFolder& folder;
        Scheduler& scheduler;
    };
    explicit LocalAnalytics(Deps deps);

    Task<bool> InitializationTaskAsync() override;

    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view key, std::string_view value) override {
        Write("property", key, AnalyticsParameters{{"value", value}});
    }
    void SetConsent(const ConsentData& consent) override;

    void Start(std::string_view userId, const ConsentData& consent) override;
    void SendEvent(std::string_view name, const AnalyticsParameters& values) override {
        Write("attribution", name, values);
    }
    void ReportAdRevenue(const AdRevenueReport& report, const AnalyticsParameters& values) override;
    /// The token is a credential of the device, so only its arrival is noted.
    void SetUninstallToken(std::string_view) override { SendEvent("uninstall_token", {}); }

private:
    void Write(std::string_view kind, std::string_view name, std::span<const AnalyticsParameter> parameters);
    /// False when an event of that id is in the file already. Reads the ids of the file at the first call.
    bool IsNew(std::string_view eventId);
    /// Notes the ids of a file's events, a piece at a time, so that a file of any size is read in the same room.
    void ReadIds(const std::string& path);
    /// False when the id of that hash was noted already.
    bool AddId(std::uint64_t hash);

    Scheduler& _scheduler;
    std::string _path;
    LogFile _file;
    std::mutex _idsMutex;
    bool _idsRead = false;
    /// The ids noted, by a 64-bit hash of each, in one block of slots that are 0 where empty: noting an id takes no
    /// new memory until the block is half full, so that the events of a battle's frames allocate nothing.
    std::vector<std::uint64_t> _idHashes;
    std::size_t _idCount = 0;
};

} // namespace vg
