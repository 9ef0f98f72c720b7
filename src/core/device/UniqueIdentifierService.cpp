/*
 * Keeps two ids in the settings, one for the device and one for the install, each generated when
 * first needed. `Warmup` fills both, so it has to run before they are read.
 */
#include "core/device/UniqueIdentifierService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/text/GuidSource.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "DEVICE";
// Renaming either key would orphan the ids already stored, and players would get new ones.
constexpr std::string_view DeviceIdKey = "device_unique_id";
constexpr std::string_view InstallIdKey = "UniqueIdentifierService_InstallId";

} // namespace

void UniqueIdentifierService::Warmup() {
    LoadOrMake(DeviceIdKey, _deviceId);
    if (LoadOrMake(InstallIdKey, _installId))
        GameLogger::Log(Tag, "[UniqueIdentifierService] Generated new install ID: {0}", _installId);
    else
        GameLogger::Log(Tag, "[UniqueIdentifierService] Loaded stored install ID: {0}", _installId);

    GameLogger::Log(Tag, "[UniqueIdentifierService] Device ID ready: {0}", GetDeviceIdHash());
    GameLogger::Log(Tag, "[UniqueIdentifierService] Install ID ready: {0}", _installId);
}

std::string UniqueIdentifierService::GetDeviceIdHash() const { return ShortHash(_deviceId); }

bool UniqueIdentifierService::LoadOrMake(std::string_view key, std::string& id) {
    id = _deps.settings.GetString(key);
    // An empty value counts as missing; the return value tells whether a new id was made.
    if (!id.empty()) return false;
    id = _deps.guids.NewGuid();
    _deps.settings.SetString(key, id);
    return true;
}

} // namespace vg
