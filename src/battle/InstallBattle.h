#pragma once

namespace vg {

class Scope;

/// What battles need of the root scope, and the battle scene itself.
void InstallBattle(Scope& scope);

} // namespace vg
