#pragma once

namespace vg {

class Scope;

/// The match's scene, and what the root scope keeps for it.
void InstallPvp(Scope& scope);

} // namespace vg
