#pragma once

namespace vg {

class Scope;

/// The prize wheel event: its link to the timed-event engine, its spins, tasks and milestones, and its screens.
void InstallItemWheel(Scope& scope);

} // namespace vg
