#pragma once

namespace vg {

class Scope;

/// The services of one battle.
namespace GameplayScope {

/// The ground, the mode that the menu asked for, and the run: all but what the other folders bring. Without the
/// menu's services above it, the battle plays a chapter and brings stand-ins for them.
void ConfigureRun(Scope& scope);
/// Lets each of the other folders of the battle register its share.
void ConfigureFolders(Scope& scope);
/// Both.
void Configure(Scope& scope);

} // namespace GameplayScope

} // namespace vg
