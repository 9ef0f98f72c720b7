#include "battle/presentation/world/BattleScenery.h"

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/presentation/world/BackgroundManager.h"
#include "battle/presentation/world/PlayableAreaView.h"
#include "engine/scene/Scene.h"

namespace vg {
namespace {

/// Too thick for anything to be pushed through.
constexpr float LevelWallThickness = 20;

PlayableAreaView& AddArena(Scene& scene, std::string_view outlineName) {
    return scene.Root().Instantiate("battle/arena", false).Add<PlayableAreaView>(outlineName);
}

} // namespace

BattleScenery::BattleScenery(Deps deps)
    : _deps(deps), _box(AddArena(deps.scene, "boxOutline")), _circle(AddArena(deps.scene, "circleOutline")) {}

void BattleScenery::OnGameplayActivated() {
    const Rect bounds = _deps.area.GetLevelBounds();
    Node& level = _deps.scene.Root().Instantiate("battle/background");
    level.Add<BackgroundManager>().Initialize(_deps.mode.GetBackgroundImageId(), _deps.area.GetLevelType(), bounds);
    BuildWalls(level, bounds, LevelWallThickness);
}

void BattleScenery::ShowBox(Rect bounds) {
    _circle.FadeOut();
    _box.UpdateBounds(bounds);
    _box.FadeIn();
}

void BattleScenery::ShowCircle(Vec2 center, float radius) {
    _box.FadeOut();
    _circle.UpdateCircle(center, radius);
    _circle.FadeIn();
}

void BattleScenery::SetPreviewMode(bool isPreview) {
    // An arena on its way out keeps its fence to the end; only the one being shown turns into an outline.
    for (PlayableAreaView* view : {&_box, &_circle})
        if (!isPreview || view->IsShown()) view->SetPreviewMode(isPreview);
}

void BattleScenery::Hide() {
    _box.FadeOut();
    _circle.FadeOut();
}

} // namespace vg
