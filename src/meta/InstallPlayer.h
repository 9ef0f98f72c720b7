#pragma once

namespace vg {

class Scope;

/// The rules of gear, runes, heroes and evolution, the stats that they add up to, and what the tutorial has opened.
/// For the root scope; it needs the repositories, the configuration and the platform's services.
void InstallLoadout(Scope& scope);

/// Energy, the profile and the bag. For the root scope; it needs the rewards too.
void InstallPlayer(Scope& scope);

} // namespace vg
