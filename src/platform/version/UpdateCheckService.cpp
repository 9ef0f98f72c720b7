/*
 * Compares the build number with two thresholds from the remote config, and takes the store's
 * address from the same config.
 */
#include "platform/version/UpdateCheckService.h"

#include "base/log/GameLogger.h"
#include "config/remote/RemoteConfig.h"
#include "platform/version/BuildInfoService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "BOOTSTRAP";

} // namespace

UpdateStatus UpdateCheckService::Evaluate() const {
    const UpdateConfig& config = _deps.remoteConfig.updateConfig;
    const int build = _deps.buildInfo.BuildNumber();
    // The forced threshold comes first, because a build can be below both. With 50 for forced and
    // 60 for soft, build 49 gives Force, 50 to 59 give Soft, and 60 gives None.
    if (build < config.forceUpdateBuildNumber) {
        GameLogger::Log(Tag, "[UpdateCheckService] Force update required. Build {0} < threshold {1}", build,
                        config.forceUpdateBuildNumber);
        return UpdateStatus::Force;
    }
    if (build < config.softUpdateBuildNumber) {
        GameLogger::Log(Tag, "[UpdateCheckService] Soft update suggested. Build {0} < threshold {1}", build,
                        config.softUpdateBuildNumber);
        return UpdateStatus::Soft;
    }
    return UpdateStatus::None;
}

std::string UpdateCheckService::GetStoreUrl() const {
    const std::string& url = _deps.remoteConfig.updateConfig.androidStoreUrl;
    return url.starts_with("https://") ? url : std::string();
}

} // namespace vg
