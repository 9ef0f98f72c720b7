#pragma once

namespace vg {

class Scope;

/// The timed-event engine. Register it after the features that run on it, which join in their order.
void InstallLiveops(Scope& scope);

} // namespace vg
