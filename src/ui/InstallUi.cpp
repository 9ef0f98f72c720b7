/*
 * Registers the UI's shared objects in a scope, so that other code can get them from there. Widget
 * tags go straight into the prefab library, and a small object with an `Initialize` puts the toast
 * on the stage.
 */
#include "ui/InstallUi.h"

#include "base/container/Scope.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/lobby/LobbyFeatureVisibility.h"
#include "ui/lobby/MenuOverlayParent.h"
#include "ui/platform/ConsentBanner.h"
#include "ui/platform/LocalAdNetwork.h"
#include "ui/platform/NotificationPermissionService.h"
#include "ui/popups/GlobalInfoDisplayer.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsPages.h"
#include "ui/widgets/HighlightTarget.h"
#include "ui/widgets/ScreenBands.h"
#include "ui/widgets/WidgetTags.h"

namespace vg {
namespace {

/// Puts the toast on the stage for the whole run.
struct ToastLayer final : IInitializable {
    struct Deps {
        Stage& stage;
    } deps;
    explicit ToastLayer(Deps given) : deps(given) {}

    void Initialize() override {
        deps.stage.PersistentScene().Root().Instantiate("ui/toast").Add<GlobalInfoDisplayer>();
    }
};

} // namespace

void InstallUi(Scope& scope) {
    // The scope must already provide the `PrefabLibrary` here, as it is fetched at once.
    RegisterWidgetTags(scope.Get<PrefabLibrary>());
    scope.Add<HeaderOverlay>();
    scope.Add<MenuOverlayParent>();
    scope.Add<LobbyFeatureVisibility>();
    scope.Add<ScreenBands>();
    scope.Add<PopupLoader>();
    scope.Add<SettingsPages>();
    scope.Add<HighlightTargets>();
    scope.Add<ToastLayer>();
    // `As` offers the class under its interface, so code can ask for that without naming the
    // class.
    scope.Add<LocalAdNetwork>().As<IAdNetwork>();
    scope.Add<ConsentBanner>().As<IConsentPlatform>();
    scope.Add<NotificationPermissionService>();
}

} // namespace vg
