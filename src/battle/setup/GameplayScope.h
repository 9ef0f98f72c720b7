#pragma once


namespace vg {

class Scope;

/// The services of one battle.
namespace GameplayScope {

/// Picks the mode that the menu asked for, and lets every folder of the battle register its share.
void Configure(Scope& scope);

} // namespace GameplayScope

} // namespace vg
