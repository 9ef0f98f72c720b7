#pragma once

namespace vg {

class Scope;

/// Registers a do-nothing implementation for each feature that this build is without, so that callers needn't ask.
void InstallOffFeatures(Scope& scope);

} // namespace vg
