#pragma once

namespace vg {

class Scope;

/// Everything that lives as long as the app, on top of the engine's own services.
namespace RootScope {

void Configure(Scope& scope);

} // namespace RootScope
} // namespace vg
