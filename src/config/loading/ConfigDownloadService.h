#pragma once

#include "base/tasks/Task.h"
#include "config/tables/SheetDatabase.h"
#include "core/flow/Result.h"

#include <boost/describe/enum.hpp>

namespace vg {

class IDeviceClock;
class IHttpClient;
struct ServiceAddresses;

/// Why a download of the tables gave nothing usable.
enum class ConfigDownloadError { NetworkError, HttpError, Timeout, DeserializationFailed, EmptyResponse, Unplayable };
BOOST_DESCRIBE_ENUM(ConfigDownloadError, NetworkError, HttpError, Timeout, DeserializationFailed, EmptyResponse,
                    Unplayable)

using ConfigDownload = Result<SheetDatabase, ConfigDownloadError>;

/// Downloads the latest published tables.
class ConfigDownloadService final {
public:
    struct Deps {
        ServiceAddresses& addresses;
        IHttpClient& http;
        IDeviceClock& clock;
        /// What a downloaded table lacks is kept from these.
        const SheetDatabase& shipped;
    };
    explicit ConfigDownloadService(Deps deps) : _deps(deps) {}

    /// One request, never repeated; none without an address, which fails as a connection that can't be made. Tables
    /// that no battle could be played with are refused, with a warning that names what they lack.
    Task<ConfigDownload> DownloadLatestConfigAsync();

private:
    Deps _deps;
};

} // namespace vg
