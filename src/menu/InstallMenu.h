#pragma once

namespace vg {

class Scope;

/// The main menu's scene, and the lobby steps that belong to no other feature.
void InstallMenu(Scope& scope);

} // namespace vg
