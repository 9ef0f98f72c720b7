#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallWeapons(BattleInstaller&) {}

} // namespace vg
