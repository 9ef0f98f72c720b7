#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallHero(BattleInstaller&) {}

} // namespace vg
