#include "config/loading/ConfigurationSource.h"

#include <algorithm>

namespace vg {

bool ConfigurationSource::HasLocalOverride(std::string_view key) const {
    return std::ranges::find(localOverrideConfigNames, key) != localOverrideConfigNames.end();
}

} // namespace vg
