#pragma once

#include <cstdint>
#include <optional>

namespace vg {

class Host;
class Scope;

/// Registers the host's facilities, the sources of randomness, every engine module, and their prefab tags.
/// With a seed the run is repeatable and silent.
void InstallEngine(Scope& scope, Host& host, std::optional<std::uint64_t> seed);

} // namespace vg
