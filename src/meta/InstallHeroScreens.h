#pragma once

namespace vg {

class Scope;

/// The evolution tab, and what the heroes screen needs of the root scope.
void InstallHeroScreens(Scope& scope);

} // namespace vg
