#pragma once

#include <string_view>

namespace vg {

/// The version that this program was compiled as, such as "1.4.0".
std::string_view AppVersion();

} // namespace vg
