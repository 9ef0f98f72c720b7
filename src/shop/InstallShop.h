#pragma once

namespace vg {

class Scope;

/// The chests, the currency packs and the store. For the root scope.
void InstallShop(Scope& scope);

} // namespace vg
