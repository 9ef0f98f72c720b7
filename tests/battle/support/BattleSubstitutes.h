#pragma once

namespace vg {

class Scope;

/// Stands in for the other folders, so that a run can be played without them: a hero and enemies who only stand there,
/// no choices, no HUD, and popups that close at once. Whatever is registered later takes over.
void InstallBattleSubstitutes(Scope& scope);

} // namespace vg
