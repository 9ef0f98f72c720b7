#pragma once

#include "engine/ecs/EntityProvider.h"

#include <array>

namespace vg {

class BodyGunMovement;
class MuzzleContainer;
struct BulletFiredEvent;
struct RigPose;

/// Shows a hero's entity on its rig: how it walks, aims and swings, and the flash of each shot at the gun that fired
/// it.
class FarmerMovement final : public EntityProvider {
public:
    FarmerMovement(Node& node, BodyGunMovement& rig);

private:
    void OnUpdate() override;
    [[nodiscard]] RigPose Pose() const;
    void ShowMouth();
    void OnBulletFired(const BulletFiredEvent& shot);

    BodyGunMovement& _rig;
    /// One for each hand. A single gun uses the first.
    std::array<MuzzleContainer*, 2> _muzzles;
    std::size_t _nextHand = 0;
    Node& _steak = Find("steak");
    Node& _vampire = Find("vampire");
};

} // namespace vg
