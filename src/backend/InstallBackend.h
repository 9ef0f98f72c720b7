#pragma once

namespace vg {

class Scope;

/// The player's identity and the link to the game server.
void InstallBackend(Scope& scope);

} // namespace vg
