#pragma once

namespace vg {

class BattleInstaller;

/// Every boss, with its tuning and the things that it throws.
void InstallBosses(BattleInstaller& battle);

} // namespace vg
