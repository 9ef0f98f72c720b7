#pragma once

namespace vg {

class Scope;

/// Everything that lives as long as the app, on top of the engine's own services.
namespace RootScope {

/// Without the menu, the battle scene is all that a developer can open.
void Configure(Scope& scope, bool withMenu = true);

} // namespace RootScope
} // namespace vg
