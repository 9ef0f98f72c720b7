#pragma once

#include <string>

namespace vg {

class GuidSource;
class KeyValueSettings;

/// The ids of this device and of this installation. Both are made once and kept in the settings.
class UniqueIdentifierService final {
public:
    struct Deps {
        KeyValueSettings& settings;
        GuidSource& guids;
    };
    explicit UniqueIdentifierService(Deps deps) : _deps(deps) {}

    /// Loads or makes the ids, which are empty until then.
    void Warmup();

    /// This is the whole login at the game server: it goes nowhere else. Logs and reports use the hash.
    const std::string& GetDeviceId() const { return _deviceId; }
    std::string GetDeviceIdHash() const;
    const std::string& GetInstallId() const { return _installId; }

private:
    /// True when the id had to be made.
    bool LoadOrMake(std::string_view key, std::string& id);

    Deps _deps;
    std::string _deviceId;
    std::string _installId;
};

} // namespace vg
