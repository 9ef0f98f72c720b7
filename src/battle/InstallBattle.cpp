/*
 * Registers the battle's services in the given scope, and ties the gameplay scene index to the
 * scene called "Battle" and the function that configures its scope.
 */
#include "battle/InstallBattle.h"

#include "base/container/Scope.h"
#include "battle/setup/GameplayScope.h"
#include "battle/setup/revival/RevivalService.h"
#include "combat/views/BattleLayers.h"
#include "core/flow/GameModeSelector.h"
#include "core/scenes/SceneLoader.h"

namespace vg {
namespace {

struct BattleSceneRegistration final {
    struct Deps {
        SceneLoader& scenes;
    };
    explicit BattleSceneRegistration(Deps deps) {
        deps.scenes.Register(SceneIndex::Gameplay, "Battle", GameplayScope::Configure);
    }
};

} // namespace

void InstallBattle(Scope& scope) {
    scope.Add<GameModeSelector>();
    scope.Add<HeroPreviewSelector>();
    scope.Add<RevivalService>().As<IRevivalService, IBootstrapConfigurationCompleted>();
    scope.Add<BattleLayers>().Eager();
    // The constructor's registration is this object's whole effect, so it is made eagerly instead
    // of on request.
    scope.Add<BattleSceneRegistration>().Eager();
}

} // namespace vg
