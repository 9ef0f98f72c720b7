#include "app/OffFeatures.h"

#include "base/container/Scope.h"

namespace vg {

void InstallOffFeatures(Scope& /*scope*/) {}

} // namespace vg
