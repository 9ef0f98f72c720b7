#pragma once

namespace vg {

class Scope;

/// The tables, the remote settings, their loading, the effect files and every designer asset. Only the loading needs
/// more of the scope than `AssetFiles`.
void InstallConfig(Scope& scope);

} // namespace vg
