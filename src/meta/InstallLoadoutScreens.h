#pragma once

namespace vg {

class Scope;

/// What the screens and popups of gear and runes share. It goes in the root scope, where popups find their services.
void InstallLoadoutScreens(Scope& scope);

} // namespace vg
