#include "battle/context/BattleInstaller.h"

namespace vg {

void InstallPresentation(BattleInstaller&) {}

} // namespace vg
