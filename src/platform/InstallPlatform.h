#pragma once

namespace vg {

class Scope;

/// What the game knows of its build and of the device's services.
void InstallPlatform(Scope& scope);

} // namespace vg
