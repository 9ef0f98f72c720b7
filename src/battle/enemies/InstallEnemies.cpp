#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallEnemies(BattleInstaller&) {}

} // namespace vg
