#pragma once

namespace vg {

class Scope;

/// Registers every repository, and the service that loads and saves them. They are loaded when the scope starts, so
/// install this before any service that reads the save in its `Initialize`; no constructor may rely on it.
///
/// Needs `DataFolder`, `Router`, `GuidSource` and `IDeviceClock`.
void InstallData(Scope& scope);

} // namespace vg
