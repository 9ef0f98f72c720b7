#include "menu/InstallMenu.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "config/loading/DesignerAsset.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "menu/MainMenuController.h"
#include "menu/lobby/LobbyController.h"
#include "menu/lobby/RateUsService.h"
#include "menu/start/PopupPreloader.h"
#include "menu/start/SessionRestoreService.h"
#include "menu/tutorial/FTUEConfig.h"
#include "menu/tutorial/TutorialActions.h"
#include "meta/screens/energy/InsufficientCurrencyHandler.h"
#include "meta/screens/heroes/HeroLevelUpPanel.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "meta/tutorial/IFTUEService.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "ui/lobby/LobbyFeatureVisibility.h"
#include "ui/lobby/MenuOverlayParent.h"
#include "ui/popups/IPopupPreloadable.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The scene's scope: what serves only the menu is made with its scene and goes with it. Handlers need no
/// registration, and the services of features live in the root scope.
struct MainMenuScope final : IStartable {
    struct Deps {
        Scene& scene;
        PopupLoader& popups;
        List<IPopupPreloadable> preloadables;
    } deps;
    explicit MainMenuScope(Deps given) : deps(given) {}

    static void Configure(Scope& scope) {
        // Answers shortfalls while the menu stands, under a battle too.
        scope.Add<InsufficientCurrencyHandler>().Eager();
        scope.Add<SessionRestoreService>();
        scope.Add<TutorialActions>();
        // The lobby asks the features of the root scope for their steps, and then this scope's own.
        scope.AddMade<LobbyController>([](Resolver& resolver) {
            std::vector<ILobbyActionProvider*> providers = resolver.GetAll<ILobbyActionProvider>();
            providers.push_back(&resolver.Get<SessionRestoreService>());
            return std::make_unique<LobbyController>(LobbyController::Deps{
                resolver.Get<PlayerLevelUpService>(), resolver.Get<TutorialActions>(), std::move(providers),
                resolver.Get<IFTUEService>(), resolver.Get<SevenDayChallengeService>(),
                resolver.Get<LobbyFeatureVisibility>()});
        });
        // The heroes' level-up panel stands in front of the tab bar, right after it, and waits out of sight.
        scope.AddPart<HeroLevelUpPanel>([](Resolver& resolver) -> HeroLevelUpPanel& {
            Node* canvas = resolver.Get<MenuOverlayParent>().Get();
            if (!canvas) throw Error("The level-up panel needs the menu's canvas");
            Node& footer = canvas->Find("footer");
            Node& panel = canvas->Instantiate("heroes/level_up_panel");
            panel.SetName("levelUpPanel");
            panel.SetSiblingIndex(footer.SiblingIndex() + 1);
            panel.SetActive(false);
            return panel.Add<HeroLevelUpPanel>();
        });
        scope
            .AddPart<PopupPreloader>([](Resolver& resolver) -> PopupPreloader& {
                return resolver.Get<Scene>().Root().CreateChild("PopupPreloader").Add<PopupPreloader>();
            })
            .As<IPopupPreloadable>();
        scope.Add<MainMenuScope>();
    }

    void Start() override {
        // Whatever preloads popups has its loader before anything of the menu can open one.
        for (IPopupPreloadable* preloadable : deps.preloadables) preloadable->SetPopupLoader(deps.popups);
        deps.scene.Root().CreateChild("Menu").Add<MainMenuController>();
    }
};

struct MenuSceneRegistration final {
    struct Deps {
        SceneLoader& scenes;
    };
    explicit MenuSceneRegistration(Deps deps) {
        deps.scenes.Register(SceneIndex::MainMenu, "MainMenu", MainMenuScope::Configure);
    }
};

} // namespace

void InstallMenu(Scope& scope) {
    AddDesignerAsset<FTUEConfig>(scope, "FeatureAnnouncements");
    AddDesignerAsset<PopupPreloadList>(scope, "PopupPreloads");
    scope.Add<RateUsService>().Eager();
    scope.Add<MenuSceneRegistration>().Eager();
}

} // namespace vg
