#pragma once

namespace vg {

class Scope;

/// The widgets' tags, the popup loader, the highlight targets and the toast. For the root scope.
void InstallUi(Scope& scope);

} // namespace vg
