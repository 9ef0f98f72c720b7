#pragma once

#include "base/math/Rect.h"
#include "core/enums/LevelType.h"

#include <string_view>

namespace vg {

/// The outline of the ground that the hero may walk on.
enum class AreaShape { Rectangular, Circular };

struct BossAreaConfig {
    float bossRectWidth = 0;
    float bossRectHeight = 0;
    float bossRectRadius = 0;
    bool useBossCircularArea = false;
};

/// The ground that can be walked on: the level's rectangle or, during a boss fight, a smaller arena around the boss.
class IPlayableAreaService {
public:
    virtual ~IPlayableAreaService() = default;

    /// The arena's, while there is one; for a circle, the square around it.
    [[nodiscard]] virtual Rect GetCurrentAreaBounds() const = 0;
    /// The level's own, arena or not.
    [[nodiscard]] virtual Rect GetLevelBounds() const = 0;
    /// The nearest position that is `inset` or more inside the current area.
    [[nodiscard]] virtual Vec2 ClampPosition(Vec2 position, float inset = 0) const = 0;

    virtual void UpdateBossArea(Vec2 bossPosition, const BossAreaConfig& config, AreaShape shape) = 0;
    virtual void DeactivateRuntimeArea() = 0;
    [[nodiscard]] virtual bool IsRuntimeAreaActive() const = 0;
    [[nodiscard]] virtual AreaShape GetCurrentAreaShape() const = 0;
    [[nodiscard]] virtual float GetCircularRadius() const = 0;

    /// "Vertical" or "Box"; anything else is an open level.
    virtual void SetLevelType(std::string_view name) = 0;
    [[nodiscard]] virtual LevelType GetLevelType() const = 0;

    [[nodiscard]] virtual Vec2 ClampBossIndicatorPosition(Vec2 position) const = 0;
    [[nodiscard]] virtual Vec2 GetBossSpawnPosition(Vec2 requested) const = 0;
    /// An enemy that flies straight through may start anywhere; others are brought into the area.
    [[nodiscard]] virtual Vec2 GetEnemySpawnPosition(Vec2 requested, bool isDirectional, Vec2 heroPosition) = 0;
};

} // namespace vg
