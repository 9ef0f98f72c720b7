#pragma once

#include "combat/components/BulletRequests.h"
#include "combat/components/Shooters.h"

#include <cstddef>

namespace vg {

class RandomSource;
class World;
struct DiagonalShots;
struct ShotTuning;
struct WeaponComponent;

/// The battle around a weapon: where its target is, and what becomes of its shots.
class IShotSink {
public:
    /// From the owner, shifted by `muzzleOffset`, to its target.
    [[nodiscard]] virtual Vec2 AimFrom(Vec2 muzzleOffset) const = 0;

    virtual void Shoot(SpawnDirectionalBulletRequest shot) = 0;
    virtual void Shoot(SpawnShotgunBulletRequest blast) = 0;
    virtual void Swing() = 0;
    /// Once for each pull of the trigger, however many shots it made.
    virtual void OnFired(const std::string& projectileId) = 0;

protected:
    ~IShotSink() = default;
};

/// Works one hero's weapon for one update: its cadence, its kind of shot, and the follow-up shots that it earns.
class WeaponTrigger final {
public:
    WeaponTrigger(World& world, Entity owner, RandomSource& random, const ShotTuning& config, IShotSink& sink);

    /// Counts down to the next shot, and fires it.
    void TickAutoFire(float deltaTime);
    /// Counts down the follow-up shots. One that comes due with nothing to shoot at is lost.
    void TickDoubleTaps(float deltaTime, bool hasTarget);

private:
    struct Muzzle {
        Vec2 position;
        Vec2 aim;
    };

    void Fire();
    void FirePistol();
    void FireShotgun();
    void FireSMG();
    void FireBullet(std::size_t gun, const Muzzle& muzzle);
    void FireDoubleTap(std::size_t gun, Muzzle muzzle);
    void ShootWithDiagonals(Vec2 position, Vec2 direction, const DiagonalShots& diagonals, float speedBonus);
    void ArmDoubleTap(std::size_t gun, float delay);

    [[nodiscard]] Muzzle SingleMuzzle() const;
    [[nodiscard]] Muzzle DualMuzzle(const DualWieldComponent::Gun& gun) const;
    [[nodiscard]] Vec2 Deviate(Vec2 perfectAim) const;

    World& _world;
    Entity _owner;
    RandomSource& _random;
    const ShotTuning& _config;
    IShotSink& _sink;
    WeaponComponent& _weapon;
    DoubleTapComponent& _doubleTaps;
    DualWieldComponent* _dualWield;
    const std::string& _projectileId;
};

} // namespace vg
