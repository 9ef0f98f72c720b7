#pragma once

namespace vg {

class Scope;

/// The side modes beside the chapters: the coin cave, the patrol, the bounty pass and the tower, with their cards.
void InstallSideModes(Scope& scope);

} // namespace vg
