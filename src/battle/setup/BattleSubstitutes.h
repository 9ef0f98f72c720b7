#pragma once


namespace vg {

class Scope;

/// Stands in for the hero, the level-ups and the presentation, so that a run can be played without them: a hero who
/// only stands there, no choices, no HUD and popups that close at once. Whatever is registered later takes over.
void InstallBattleSubstitutes(Scope& scope);

} // namespace vg
