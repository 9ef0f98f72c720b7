#include "meta/runes_heroes/InstallHeroScreens.h"

#include "config/DesignerAsset.h"
#include "meta/runes_heroes/evolution/EvolutionController.h"
#include "meta/runes_heroes/evolution/EvolutionViewSO.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallHeroScreens(Scope& scope) {
    AddDesignerAsset<EvolutionViewSO>(scope, "EvolutionViewSO");
    AddMenuScreen<EvolutionController>(scope, MainMenuTab::Evolution, "evolution/screen");
}

} // namespace vg
