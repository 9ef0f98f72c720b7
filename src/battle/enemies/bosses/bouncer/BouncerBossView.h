#pragma once

#include "battle/enemies/bosses/bouncer/BouncerConfigs.h"
#include "battle/enemies/bosses/kit/Boss.h"

namespace vg {

/// One blob of the boss that splits. It flies along the diagonals and bounces off the arena's edge. Killed, it becomes
/// smaller and faster blobs, and the smallest leaves a worm.
class BouncerBossView final : public Boss {
public:
    using Boss::Boss;

    void OnDamage(const DamageContext& damage) override;

private:
    void Initialize() override;
    Task<> Fight() override;
    Task<> Die() override;

    void ShowGeneration();
    void ShowHurtFace(bool isHurt);
    void Steer(float deltaTime);
    void Fly(float deltaTime);
    void SpawnChildBouncers();
    void SpawnBouncerWorm();
    [[nodiscard]] int Generation() const { return Get<BouncerBossComponent>().generation; }
    [[nodiscard]] float CruisingSpeed() const;

    const BouncerBossConfig& _config = Service<BouncerBossConfig>();
    Node& _face = Find("face");
    Node& _hurtFace = Find("faceHurt");
    Vec2 _velocity;
    float _hurtTimeLeft = 0;
    bool _isFlying = false;
};

} // namespace vg
