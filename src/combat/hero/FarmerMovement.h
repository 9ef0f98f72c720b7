#pragma once

#include "engine/ecs/EntityProvider.h"

#include <array>

namespace vg {

class BodyGunMovement;
class MuzzleContainer;
struct BulletFiredEvent;
struct RigPose;

/// Keeps a hero's rig and its entity in step. The rig shows how the entity walks, aims and swings, and the entity
/// learns where its shots leave the gun.
class FarmerMovement final : public EntityProvider {
public:
    FarmerMovement(Node& node, BodyGunMovement& rig);

private:
    void OnUpdate() override;
    [[nodiscard]] RigPose Pose() const;
    void ReportDualWeapons();
    void ShowMouth();
    void OnBulletFired(const BulletFiredEvent& shot);
    [[nodiscard]] Vec2 OffsetOf(const Node& part) const { return part.WorldPosition() - GetNode().WorldPosition(); }

    BodyGunMovement& _rig;
    /// One for each hand. A single gun uses the first.
    std::array<MuzzleContainer*, 2> _muzzles;
    std::size_t _nextHand = 0;
    Node& _steak = Find("steak");
    Node& _vampire = Find("vampire");
};

} // namespace vg
