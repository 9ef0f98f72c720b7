/*
 * Declares the service that answers area queries from two pieces of state, the level type and an
 * optional boss arena. The inline getters show the rule the class keeps: with an arena they report
 * its values, and without one they report a rectangle, the level's bounds and a radius of 0.
 */
#pragma once

#include "battle/context/IPlayableAreaService.h"

#include <optional>

namespace vg {

class BaseWaveGameMode;
class Random;
struct GameplayConfig;

/// Knows the level's rectangle and the boss arena that replaces it during a fight.
class PlayableAreaService final : public IPlayableAreaService {
public:
    // Held as references, so these objects must outlive the service.
    struct Deps {
        const GameplayConfig& config;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit PlayableAreaService(Deps deps);

    Rect GetCurrentAreaBounds() const override { return _arena ? _arena->bounds : GetLevelBounds(); }
    Rect GetLevelBounds() const override;
    Vec2 ClampPosition(Vec2 position, float inset = 0) const override;

    void UpdateBossArea(Vec2 bossPosition, const BossAreaConfig& config, AreaShape shape) override;
    void DeactivateRuntimeArea() override { _arena.reset(); }
    bool IsRuntimeAreaActive() const override { return _arena.has_value(); }
    AreaShape GetCurrentAreaShape() const override { return _arena ? _arena->shape : AreaShape::Rectangular; }
    float GetCircularRadius() const override { return _arena ? _arena->radius : 0; }

    void SetLevelType(std::string_view name) override;
    LevelType GetLevelType() const override { return _levelType; }

    Vec2 ClampBossIndicatorPosition(Vec2 position) const override;
    Vec2 GetBossSpawnPosition(Vec2 requested) const override;
    Vec2 GetEnemySpawnPosition(Vec2 requested, bool isDirectional, Vec2 heroPosition) override;

private:
    struct Arena {
        AreaShape shape;
        Rect bounds;
        // Stays 0 for a rectangular arena, which is built without a radius.
        float radius = 0;
    };

    Vec2 ClampToCircularArea(Vec2 position, float inset) const;
    Vec2 ReflectPositionIntoBounds(Vec2 position, Vec2 heroPosition) const;

    Deps _deps;
    LevelType _levelType = LevelType::Open;
    // Empty means that no boss area is in force; its presence alone makes IsRuntimeAreaActive
    // true.
    std::optional<Arena> _arena;
};

} // namespace vg
