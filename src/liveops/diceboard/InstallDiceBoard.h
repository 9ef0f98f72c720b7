#pragma once

namespace vg {

class Scope;

/// The dice board event: its link to the timed-event engine, its rules, tasks and milestones.
void InstallDiceBoard(Scope& scope);

} // namespace vg
