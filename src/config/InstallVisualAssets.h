#pragma once

namespace vg {

class Scope;

/// The designer assets that hold pictures, colours and animation timings.
void InstallVisualAssets(Scope& scope);

} // namespace vg
