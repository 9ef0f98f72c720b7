/*
 * Reads services.json from the data folder into a record of addresses. Unknown keys are only
 * logged, and a known key that is absent gives an empty string. A standard exception on the way is
 * logged and gives a record with every address empty.
 */
#include "core/util/ServiceAddresses.h"

#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/records/Json.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>

namespace vg {

ServiceAddresses ServiceAddresses::Load(const DataFolder& folder) {
    // The result is filled by position, so this order must match the struct's fields: `Keys[3]`
    // lands in `timeSource`.
    static constexpr std::array Keys{"storageBaseUrl", "storageBucketName", "remoteSettings", "timeSource", "privacy",
                                     "terms",          "community",         "supportEmail"};
    const std::string path = folder.PathOf("services.json");
    try {
        // Where the read gives no value, an empty object stands in, and every address is empty
        // without an error being logged.
        const Json json = Json::Parse(ReadFile(path).value_or("{}"), path);
        // A key that is misspelt would leave its service quietly local: say so, with the keys that are read.
        for (const Json::Member& member : json.AsObject()) {
            if (std::ranges::find(Keys, member.key) == Keys.end()) {
                GameLogger::LogWarning("BOOTSTRAP", "{} has a key '{}' that nothing reads; the keys are {}", path,
                                       member.key, fmt::join(Keys, ", "));
            }
        }
        const auto address = [&json](std::string_view key) {
            const Json* value = json.Find(key);
            try {
                return value ? value->AsString() : std::string();
            } catch (const JsonError& error) {
                // Adds the key to the message and passes it to the outer catch, so one value of
                // the wrong type discards all the addresses.
                throw JsonError("'{}' {}", key, error.what());
            }
        };
        return {address(Keys[0]), address(Keys[1]), address(Keys[2]), address(Keys[3]),
                address(Keys[4]), address(Keys[5]), address(Keys[6]), address(Keys[7])};
    } catch (const std::exception& error) {
        GameLogger::LogError("BOOTSTRAP", "Ignoring {}: {}", path, error.what());
        return {};
    }
}

} // namespace vg
