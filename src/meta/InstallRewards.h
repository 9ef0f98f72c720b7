#pragma once

namespace vg {

class Scope;

/// The rules of rewards, and what showing them needs anywhere in the game. For the root scope.
void InstallRewards(Scope& scope);

} // namespace vg
