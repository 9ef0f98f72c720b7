#pragma once

#include "combat/components/Areas.h"
#include "combat/components/HeroSkills.h"

#include <string_view>

namespace vg {

class RandomSource;
class World;
struct ClusterGrenadeAbility;
struct ShotTuning;

/// A grenade that bursts into bomblets, which may burst again.
namespace ClusterGrenade {

inline constexpr std::string_view GrenadeViewId = "cluster_bomb";
inline constexpr std::string_view ClusterSplashViewId = "bullet_area_damage_joe_cluster";

/// The thrown grenade. It and all that come of it share one critical roll, which makes its draws.
[[nodiscard]] GrenadeBulletComponent Throw(const World& world, RandomSource& random, Entity owner,
                                           const ClusterGrenadeAbility& ability, Vec2 toTarget,
                                           const ShotTuning& tuning);
[[nodiscard]] SpawnAreaOfEffectRequest Explode(const GrenadeBulletComponent& grenade);
/// How long a grenade is in the air: its fuse, or as long as its throw takes at the tuning's speed, within bounds.
[[nodiscard]] float FlightTime(float fuseTime, float distance, const ShotTuning& tuning);
/// Puts it in the air, to land when its flight is over.
[[nodiscard]] GrenadeBulletComponent Airborne(GrenadeBulletComponent grenade, const ShotTuning& tuning);
/// How many it breaks into as it lands.
[[nodiscard]] int BombletCount(const GrenadeBulletComponent& grenade);
/// Each bomblet lands somewhere in its own slice of the circle. Draws three times: the angle, the distance, the fuse.
[[nodiscard]] GrenadeBulletComponent Bomblet(const GrenadeBulletComponent& parent, int index, RandomSource& random);

} // namespace ClusterGrenade

} // namespace vg
