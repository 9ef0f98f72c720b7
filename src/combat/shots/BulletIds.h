#pragma once

#include <string_view>

/// The ids of bullet looks and pools that rules depend on.
namespace vg::BulletIds {

inline constexpr std::string_view Plain = "bullet";
inline constexpr std::string_view Arc = "bullet_arc";
inline constexpr std::string_view Laser = "bullet_lazer";
inline constexpr std::string_view Beam = "beam_bullet";
inline constexpr std::string_view EnemyArrow = "skill_shoot_arrow";

/// All of a hero's bullets share one pool and differ only in their look, but for the beam.
constexpr std::string_view PoolOf(std::string_view look) { return look == Beam ? Beam : Plain; }

} // namespace vg::BulletIds
