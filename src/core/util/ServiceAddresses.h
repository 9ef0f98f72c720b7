#pragma once

#include <string>

namespace vg {

class DataFolder;

/// Where the optional online services are. One whose address is empty has a local stand-in, and nothing is sent.
struct ServiceAddresses {
    /// The cloud storage that publishes the table container, a JSON file, and its bucket there. Without both, the
    /// tables stay as shipped.
    std::string storageBaseUrl;
    std::string storageBucketName;
    /// A JSON object of remote settings by key.
    std::string remoteSettings;
    /// Any web server that answers HEAD with a "Date" header.
    std::string timeSource;

    /// The links of the settings: three https pages and a mail address. Where one is empty, the settings open the page
    /// of its kind that ships with the game; the community page has none, and is then not offered.
    std::string privacy;
    std::string terms;
    std::string community;
    std::string supportEmail;

    /// Reads services.json, an object with the keys above. A broken file is logged and counts as absent.
    static ServiceAddresses Load(const DataFolder& folder);
};

} // namespace vg
