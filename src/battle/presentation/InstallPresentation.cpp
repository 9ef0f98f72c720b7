/*
 * Registers the battle's scenery, HUD, popups and damage numbers under the interfaces that other
 * code asks for, and adds two kinds of view with the number of each to prewarm.
 */
#include "battle/context/BattleInstaller.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "battle/presentation/effects/DamageTextContainerViewNew.h"
#include "battle/presentation/effects/FxSpriteAnimatorView.h"
#include "battle/presentation/hud/BarSwapController.h"
#include "battle/presentation/hud/BattleHud.h"
#include "battle/presentation/popups/BattlePopups.h"
#include "battle/presentation/popups/PausePopupHandler.h"
#include "battle/presentation/world/BattleScenery.h"
#include "battle/presentation/world/OffScreenIndicatorItem.h"
#include "config/loading/DesignerAsset.h"
#include "engine/scene/Scene.h"

namespace vg {

void InstallPresentation(BattleInstaller& battle) {
    Scope& services = battle.services;
    services.Add<BattleScenery>().As<IArenaWalls, IGameplayListener>();
    services.Add<BattleHud>().As<IBattleHud, IHUDBlocker, IGameplayListener>();
    // The bar belongs to the HUD, so it is resolved through the one BattleHud instead of being
    // registered as a service of its own.
    services.AddPart<IXpBar>([](Resolver& resolver) -> IXpBar& { return resolver.Get<BattleHud>().XpBar(); });
    services.Add<BattlePopups>().As<IBattlePopups>();
    services.Add<PausePopupHandler>().As<IPausePopupHandler>();

    // These styles are what the damage number renderer below takes as a dependency.
    AddDesignerAsset<DamageNumberStyles>(services, "DamageNumbers");
    // The renderer is a behaviour and needs a node, so resolving it instantiates the prefab under
    // the scene's root and adds the renderer there.
    services.AddPart<IDamageNumberRenderer>([](Resolver& resolver) -> IDamageNumberRenderer& {
        return resolver.Get<Scene>().Root().Instantiate("battle/damage_numbers").Add<DamageTextContainerViewNew>();
    });

    battle.views.Add<OffScreenIndicatorItem>("off_screen_indicator").Prewarm(12);
    battle.views.Add<FxSpriteAnimatorView>("permafrost_slow").Prewarm(40);
}

} // namespace vg
