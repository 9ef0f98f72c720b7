#pragma once

#include "battle/context/IBattleHud.h"
#include "battle/context/RunHandlers.h"

namespace vg {

class BaseWaveGameMode;
class IPlayableAreaService;
class PlayableAreaView;
class Scene;

/// The place where a battle is fought: the level's ground and walls, and the arenas of its bosses.
class BattleScenery final : public IArenaWalls, public IGameplayListener {
public:
    struct Deps {
        Scene& scene;
        const BaseWaveGameMode& mode;
        const IPlayableAreaService& area;
    };
    explicit BattleScenery(Deps deps);

    void OnGameplayActivated() override;

    void ShowBox(Rect bounds) override;
    void ShowCircle(Vec2 center, float radius) override;
    void SetPreviewMode(bool isPreview) override;
    void Hide() override;

private:
    Deps _deps;
    PlayableAreaView& _box;
    PlayableAreaView& _circle;
};

} // namespace vg
