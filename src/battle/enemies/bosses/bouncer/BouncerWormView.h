#pragma once

#include "battle/enemies/bosses/bouncer/BouncerConfigs.h"
#include "battle/enemies/bosses/kit/Boss.h"

namespace vg {

/// What the smallest blob leaves. It crawls along rows and columns, and dashes when the hero is on its own.
class BouncerWormView final : public Boss {
public:
    using Boss::Boss;

    void OnDamage(const DamageContext& damage) override;

private:
    void Initialize() override;
    Task<> Fight() override;
    Task<> Die() override;

    /// Until the hero lines up. Gives the way to dash.
    Task<Vec2> Crawl();
    Task<> Run(Vec2 direction);
    /// Eases the speed towards `goalSpeed` at the configured rate.
    void Accelerate(float goalSpeed, float deltaTime);
    /// Moves on at the present speed and heading, kept off the arena's edge. True when the edge was in the way.
    bool MoveWithBounds(float deltaTime);
    void TurnAtRandom();
    /// The hero on the worm's row or column, nearer than the detection range and not right on top of it.
    [[nodiscard]] bool IsHeroLinedUp() const;
    [[nodiscard]] Vec2 RunDirection() const;
    [[nodiscard]] Rect Arena() const;
    [[nodiscard]] Rect Bounds() const { return Arena().Expanded(-_config.boundaryBuffer); }
    [[nodiscard]] BouncerWormComponent& Motion() const { return Get<BouncerWormComponent>(); }

    const BouncerWormConfig& _config = Service<BouncerWormConfig>();
    /// The way that it crawls, or last crawled. A pooled worm keeps it from one life to the next.
    Vec2 _crawlDirection;
    float _directionTimer = 0;
    /// Between its entrance and its death.
    bool _isAbout = false;
};

} // namespace vg
