#pragma once

#include "battle/enemies/bosses/kit/CrushingBoss.h"
#include "battle/enemies/bosses/robot/RobotBossConfig.h"

namespace vg {

/// The robot's head, on its own: it chases the hero and drops on them from the sky. Its hits are paid from the body's
/// health pool, and it goes when that is empty.
class RobotHeadView final : public CrushingBoss {
public:
    using CrushingBoss::CrushingBoss;

    /// A hit only colours the head: it doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

private:
    Task<> Fight() override;
    Task<> Die() override;
    [[nodiscard]] bool IsDefeated() const override;
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }
    void SetAirborne(bool isAirborne) override;

    void AdoptHealthPool();
    Task<> Chase();
    Task<> Crush();

    const RobotBossConfig& _config = Service<RobotBossConfig>();
    bool _isOutOfSight = false;
};

} // namespace vg
