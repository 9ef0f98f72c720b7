/*
 * Registers the shared ground of a battle on one Scope: the world, pause, tuning, camera, playable
 * area, views and logs. Most entries are only registered here and built by the container, but the
 * tuning and the camera are fetched or instantiated while InstallBattleGround runs. The scope must
 * therefore already resolve LevelConfigSo and Scene when it is called.
 */
#include "battle/setup/BattleGround.h"

#include "battle/context/AcquisitionLog.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/EnemyFinder.h"
#include "battle/context/GameplayServices.h"
#include "battle/context/ICameraBoundsProvider.h"
#include "battle/setup/PauseController.h"
#include "battle/setup/PlayableAreaService.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "combat/views/ViewPools.h"
#include "config/tuning/LevelConfigSo.h"
#include "core/actions/ActionManager.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"

namespace vg {
namespace {

class CameraBoundsProvider final : public ICameraBoundsProvider {
public:
    struct Deps {
        const Camera& camera;
    };
    explicit CameraBoundsProvider(Deps deps) : _camera(deps.camera) {}

    Vec2 CameraPosition() const override { return _camera.GetNode().WorldPosition(); }
    // The orthographic size is half the height of the view, so the aspect ratio turns it into half
    // the width: size 10 at aspect 0.5 gives 5. Both are read on each call, so a zoom set later,
    // as Context does on activation, shows at once.
    float CameraHalfWidth() const override { return _camera.OrthographicSize() * _camera.Aspect(); }
    float CameraHalfHeight() const override { return _camera.OrthographicSize(); }

private:
    const Camera& _camera;
};

// Registers each part of the level's tuning under its own type, so that a system can ask for just
// the part it needs.
void ExposeTuning(Scope& scope) {
    LevelConfig& level = scope.Get<LevelConfigSo>().level;
    scope.AddInstance(level.playerConfig);
    scope.AddInstance(level.gameplayConfig);
    scope.AddInstance(level.orbitalConfig);
    scope.AddInstance(level.coinCaveSpawnConfig);
}

} // namespace

void InstallBattleGround(Scope& scope) {
    // These two are made first so that they die last: all else holds entities or pauses.
    scope.Add<World>().Eager();
    scope.Add<PauseController>().As<IPauseController>().Eager();

    ExposeTuning(scope);
    scope.AddInstance(scope.Get<Scene>().Root().Instantiate("battle/camera").Get<Camera>());
    scope.Add<CameraBoundsProvider>().As<ICameraBoundsProvider>();
    scope.Add<PlayableAreaService>().As<IPlayableAreaService>();
    scope.Add<GameplayServices::Publication>().Eager();

    scope.Add<SystemSlots>();
    scope.Add<ViewCatalog>();
    scope.Add<ViewPools>().As<IViewSpawner>().As<IEntitySpawner>();
    // Made with the scope, so that it knows every enemy view from the first one on.
    scope.Add<ColliderEntityRegistry>().Eager();
    scope.Add<EnemyFinder>();

    scope.Add<ActiveWaves>();
    scope.Add<AcquisitionLog>();
    scope.Add<ActionManager>();
}

} // namespace vg
