#pragma once

namespace vg {

class Scope;

/// The services of the match's scene: its world, tuning and views, and the start of the match.
namespace PvpScope {
void Configure(Scope& scope);
} // namespace PvpScope

} // namespace vg
