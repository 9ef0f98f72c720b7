#pragma once

namespace vg {

class Scope;

/// The loadouts of the players that the boards of the race and the arena show.
void InstallPlayerProfiles(Scope& scope);

} // namespace vg
