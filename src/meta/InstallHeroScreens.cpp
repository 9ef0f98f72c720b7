/*
 * Registers the evolution screen under its tab, along with its designer asset, and binds
 * ChapterCardSource to IHeroCardSource, so that users of the interface needn't name the class.
 */
#include "meta/InstallHeroScreens.h"

#include "config/loading/DesignerAsset.h"
#include "meta/screens/heroes/EvolutionController.h"
#include "meta/screens/heroes/EvolutionViewSO.h"
#include "meta/screens/heroes/IHeroCardSource.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallHeroScreens(Scope& scope) {
    AddDesignerAsset<EvolutionViewSO>(scope, "EvolutionViewSO");
    AddMenuScreen<EvolutionController>(scope, MainMenuTab::Evolution, "evolution/screen");
    scope.Add<ChapterCardSource>().As<IHeroCardSource>();
}

} // namespace vg
