#pragma once

#include "battle/context/IBombView.h"
#include "battle/setup/bosses/IPlayableAreaVisualizer.h"

namespace vg {

struct BossSpawnConfig;
struct GameplayConfig;
class IArenaWalls;
class Node;
class Router;
class Scene;

/// The battle's own signals to the player: where a boss will land, the walls of its arena, and the flash of a bomb.
class BattleMarkers final : public IPlayableAreaVisualizer, public IBombView {
public:
    struct Deps {
        Scene& scene;
        IArenaWalls& walls;
        const IPlayableAreaService& area;
        const BossSpawnConfig& bossSpawns;
        const GameplayConfig& config;
        Router& router;
    };
    explicit BattleMarkers(Deps deps);

    void ShowRectangularArea(Rect bounds) override;
    void ShowCircularArea(Vec2 center, float radius) override;
    void HideArea() override;
    void ShowAreaPreview(Vec2 center, const BossSpawnData& config, AreaShape shape) override;
    void HideAreaPreview() override;
    void ShowBossSpawnIndicator(Vec2 position, const BossSpawnData& config) override;
    void HideBossSpawnIndicator() override;
    BossSpawnData GetBossSpawnData(std::string_view enemyId) const override;

    void TriggerBomb() override;

private:
    Deps _deps;
    Node& _bossSpawnIndicator;
    Node& _nuclearOverlay;
};

} // namespace vg
