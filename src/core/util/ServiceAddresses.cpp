#include "core/util/ServiceAddresses.h"

#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/records/Json.h"

namespace vg {

ServiceAddresses ServiceAddresses::Load(const DataFolder& folder) {
    const std::string path = folder.PathOf("services.json");
    try {
        const Json json = Json::Parse(ReadFile(path).value_or("{}"), path);
        const auto address = [&json](std::string_view key) {
            const Json* value = json.Find(key);
            return value ? value->AsString() : std::string();
        };
        return {address("tables"), address("remoteSettings"), address("timeSource"),  address("privacy"),
                address("terms"),  address("community"),      address("supportEmail")};
    } catch (const std::exception& error) {
        GameLogger::LogError("BOOTSTRAP", "Ignoring {}: {}", path, error.what());
        return {};
    }
}

} // namespace vg
