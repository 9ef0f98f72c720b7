#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallDamage(BattleInstaller&) {}

} // namespace vg
