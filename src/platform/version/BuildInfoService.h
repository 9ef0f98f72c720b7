#pragma once

#include "core/boot/AppVersion.h"
#include "core/boot/BootListeners.h"

namespace vg {

class AssetFiles;
class IAnalyticsService;

/// Which build this is, from config/BuildInfo.json. Known once the app has loaded.
class BuildInfoService final : public IBootstrapAppLoadedListener {
public:
    struct Deps {
        AssetFiles& assets;
        IAnalyticsService& analytics;
    };
    explicit BuildInfoService(Deps deps) : _deps(deps) {}

    void OnBootstrapApploaded() override;

    const std::string& Version() const { return _version; }
    /// 0 for a build without the file.
    int BuildNumber() const { return _buildNumber; }
    std::string FormattedVersion() const;

private:
    Deps _deps;
    std::string _version{AppVersion()};
    int _buildNumber = 0;
};

} // namespace vg
