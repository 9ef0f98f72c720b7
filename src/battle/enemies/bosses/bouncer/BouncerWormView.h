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
    /// Speeds up or slows down, and moves on. False when the edge of the arena was in the way.
    bool Advance(float goalSpeed, float deltaTime);
    void TurnAtRandom();
    [[nodiscard]] std::optional<Vec2> LineToHero() const;
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] BouncerWormComponent& Motion() const { return Get<BouncerWormComponent>(); }

    const BouncerWormConfig& _config = Service<BouncerWormConfig>();
    /// The last that it crawled in.
    Vec2 _crawlDirection;
    /// Between its entrance and its death.
    bool _isAbout = false;
};

} // namespace vg
