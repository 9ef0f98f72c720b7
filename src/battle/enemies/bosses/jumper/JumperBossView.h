#pragma once

#include "battle/enemies/bosses/jumper/JumperBossConfig.h"
#include "battle/enemies/bosses/kit/CrushingBoss.h"

namespace vg {

/// The boss that never walks. It hops at the hero, and between series of hops it dashes, or crushes from the sky.
class JumperBossView final : public CrushingBoss {
public:
    using CrushingBoss::CrushingBoss;

private:
    Task<> Fight() override;
    Task<> Die() override { return PlayThrough("Boss_Jumper_Death"); }

    Task<> HopSeries();
    Task<> Hop();
    Task<> DashSeries();
    Task<> Dash();
    Task<> Crush();
    void StandDown() override;
    [[nodiscard]] Vec2 SpotTowardsHero(float distance) const;

    const JumperBossConfig& _config = Service<JumperBossConfig>();
    GroundMarker& _jumpIndicator = AddMarker<GroundMarker>("views/parts/danger_circle");
    AimLine& _indicator = AddMarker<AimLine>("views/parts/rush_line");
    /// Shown while a dash rushes at the hero.
    Node& _dashVfx = Find("dashVfxTransform");
};

} // namespace vg
