#pragma once

#include "battle/enemies/bosses/charger/ChargerBossConfig.h"
#include "battle/enemies/bosses/kit/Boss.h"

namespace vg {

/// The boss that plods after the hero, rushes at a spot that it marks first, and stamps to bring down rocks.
class ChargerBossView final : public Boss {
public:
    using Boss::Boss;

private:
    Task<> Fight() override;
    Task<> Die() override { return PlayThrough("Boss_Charger_Death"); }

    Task<> Chase();
    Task<> Charge();
    /// The wind-up. Gives the spot to rush at.
    Task<Vec2> TakeAim();
    /// The most rocks that one stomp brings down.
    static constexpr int MaxRocks = 2000;

    Task<> Stomp();
    /// Counts the rocks of the stomp that have come down so far.
    void DropRock(int& dropped);
    Vec2 CalculateRockTargetPosition();

    const ChargerBossConfig& _config = Service<ChargerBossConfig>();
    AimLine& _indicator = AddMarker<AimLine>("views/parts/rush_line");
    GroundMarker& _chargeIndicator = AddMarker<GroundMarker>("views/parts/danger_circle");
};

} // namespace vg
