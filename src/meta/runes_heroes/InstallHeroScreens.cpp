/*
 * Registers the evolution screen with its designer asset and menu tab, and offers the chapter card
 * source to those who ask for an IHeroCardSource.
 */
#include "meta/runes_heroes/InstallHeroScreens.h"

#include "config/DesignerAsset.h"
#include "meta/runes_heroes/evolution/EvolutionController.h"
#include "meta/runes_heroes/evolution/EvolutionViewSO.h"
#include "meta/runes_heroes/heroes/popups/IHeroCardSource.h"
#include "ui/lobby/IMenuScreen.h"

namespace vg {

void InstallHeroScreens(Scope& scope) {
    AddDesignerAsset<EvolutionViewSO>(scope, "EvolutionViewSO");
    AddMenuScreen<EvolutionController>(scope, MainMenuTab::Evolution, "evolution/screen");
    scope.Add<ChapterCardSource>().As<IHeroCardSource>();
}

} // namespace vg
