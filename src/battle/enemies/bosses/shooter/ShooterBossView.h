#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/shooter/ShooterBossConfig.h"

namespace vg {

/// The boss that stands its ground and fills the arena with shots: lines that fly as a front, rings with a turning
/// gap, and a stream at the hero.
class ShooterBossView final : public Boss {
public:
    using Boss::Boss;

private:
    Task<> Fight() override;
    /// It goes on turning to the hero as it dies.
    Task<> Die() override {
        WatchHero();
        return PlayThrough("Boss_Shooter_Death 1");
    }

    Task<> BouncyWave();
    Task<> RingOfDeath();
    Task<> WavyTurret();
    /// One volley: a line aimed at the hero, and as many more as the arena asks, spread evenly around the boss.
    void FireBulletWave();
    void FireSingleWave(Vec2 position, Vec2 direction);
    void FireRotatingRing(Vec2 firstGap, int ring);
    /// Back at rest as another attack takes over, unless the last one never began its gesture.
    void RestIf(bool hasGestured);

    const ShooterBossConfig& _config = Service<ShooterBossConfig>();
    /// Whether the ring or the turret has begun its gesture in this attack.
    bool _hasGestured = false;
};

} // namespace vg
