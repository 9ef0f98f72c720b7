#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallProjectiles(BattleInstaller&) {}

} // namespace vg
