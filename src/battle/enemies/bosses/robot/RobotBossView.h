#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/robot/RobotBossConfig.h"
#include "combat/components/BulletRequests.h"

namespace vg {

/// The boss with two phases, each fought against a health pool of its own. Whole, it chases the hero and fires bouncing
/// shots along aim lines. Then it loses its head, and the body roams and fires blindly while the head hunts.
class RobotBossView final : public Boss {
public:
    using Boss::Boss;

    /// A hit only colours the robot: its body doesn't squash.
    void OnDamage(const DamageContext& damage) override { FlashHit(damage); }

private:
    struct Volley {
        SpawnRigidbodyBulletRequest shot;
        /// A fan spreads its shots around the aim; a single shot goes along the aim itself, which is nothing while the
        /// robot stands on the hero or there is no hero.
        bool isFan = false;
        int count = 1;
        float spread = 0;
        float windup = 0;
        float endDelay = 0;
        float lineWidth = 1;
    };

    Task<> Fight() override;
    Task<> Die() override;
    /// An emptied pool kills the body at once, but the revival plays out before it falls.
    [[nodiscard]] bool IsDefeated() const override { return !_isReviving && Boss::IsDefeated(); }
    [[nodiscard]] NoHero WithoutHero() const override { return NoHero::Itself; }
    void Review() override;
    void Deinitialize() override {
        _world.Destroy(std::exchange(_sharedHealthEntity, {}));
        Boss::Deinitialize();
    }

    Task<> Chase();
    Task<> ShootSingle();
    Task<> ShootMulti();
    Task<> Shoot(Volley volley);
    Task<> Split();
    Task<> Roam();

    /// Replaces the pool that takes the robot's hits by one with a share of its health.
    std::int64_t OpenHealthPool(float share, bool isLast);
    void Fire(SpawnRigidbodyBulletRequest shot, Vec2 direction);
    AimLine& LineAt(std::size_t index);

    const RobotBossConfig& _config = Service<RobotBossConfig>();
    std::vector<AimLine*> _aimLines;
    Entity _sharedHealthEntity;
    bool _maySplit = false;
    bool _isReviving = false;
};

} // namespace vg
