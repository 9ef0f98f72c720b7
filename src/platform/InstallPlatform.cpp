#include "platform/InstallPlatform.h"

#include "base/container/Scope.h"
#include "platform/SegmentationService.h"
#include "platform/ShaderWarmupService.h"
#include "platform/consent/ATTService.h"
#include "platform/version/BuildInfoService.h"
#include "platform/version/UpdateCheckService.h"

namespace vg {

void InstallPlatform(Scope& scope) {
    scope.Add<ATTService>();
    scope.Add<BuildInfoService>().As<IBootstrapAppLoadedListener>();
    scope.Add<UpdateCheckService>();
    scope.Add<ShaderWarmupService>();
    scope.Add<SegmentationService>();
}

} // namespace vg
