#pragma once

namespace vg {

class Scope;

/// The score race, on the game server's calls. The trial tab's card stands on it.
void InstallRushArena(Scope& scope);

} // namespace vg
