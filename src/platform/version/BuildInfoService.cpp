/*
 * Reads the version and build number from a JSON asset once the app has loaded, and reports the
 * number to analytics.
 */
#include "platform/version/BuildInfoService.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Json.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

void BuildInfoService::OnBootstrapApploaded() {
    constexpr std::string_view file = "config/BuildInfo.json";
    // Without the file, the version stays AppVersion() and the number 0; the 0 is still reported
    // below.
    if (const auto text = _deps.assets.TryRead(file)) {
        const Json info = Json::Parse(*text, file);
        _version = info.At("version").AsString();
        _buildNumber = info.At("buildNumber").AsInt();
        GameLogger::Log("BOOTSTRAP", "[BuildInfoService] Loaded build info: {0} ({1})", _version, _buildNumber);
    }
    _deps.analytics.SetCustomUserId("build_number", std::to_string(_buildNumber));
}

// Version "1.4.0" with build 27 gives "1.4.0-27".
std::string BuildInfoService::FormattedVersion() const { return fmt::format("{0}-{1}", _version, _buildNumber); }

} // namespace vg
