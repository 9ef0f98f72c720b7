#pragma once

namespace vg {

class Scope;

/// The forest trail: its rules, its link to the timed-event engine, its badge, intro and notifications.
void InstallForestTrail(Scope& scope);

} // namespace vg
