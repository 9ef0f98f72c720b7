#pragma once

#include <map>
#include <string>

namespace vg {

/// How many objects to make for each pool key.
using PoolSizes = std::map<std::string, int, std::less<>>;

} // namespace vg
