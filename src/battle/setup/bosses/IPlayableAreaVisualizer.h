/*
 * Declares the calls that show and hide a boss's spawn indicator, its area preview and the area
 * itself.
 */
#pragma once

#include "battle/context/IPlayableAreaService.h"

namespace vg {

// A declaration is enough for the signatures below, but code that calls GetBossSpawnData needs the
// full type.
struct BossSpawnData;

/// Shows a boss's coming, and its arena.
class IPlayableAreaVisualizer {
public:
    virtual ~IPlayableAreaVisualizer() = default;

    virtual void ShowRectangularArea(Rect bounds) = 0;
    virtual void ShowCircularArea(Vec2 center, float radius) = 0;
    virtual void HideArea() = 0;
    virtual void ShowAreaPreview(Vec2 center, const BossSpawnData& config, AreaShape shape) = 0;
    virtual void HideAreaPreview() = 0;
    virtual void ShowBossSpawnIndicator(Vec2 position, const BossSpawnData& config) = 0;
    virtual void HideBossSpawnIndicator() = 0;
    [[nodiscard]] virtual BossSpawnData GetBossSpawnData(std::string_view enemyId) const = 0;
};

} // namespace vg
