#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallLevelUps(BattleInstaller&) {}

} // namespace vg
