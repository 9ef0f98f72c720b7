#pragma once

#include <string_view>

/// The pools of the areas and strikes that rules ask for by name.
namespace vg::AreaIds {

inline constexpr std::string_view Splash = "bullet_area_damage";
inline constexpr std::string_view BeamSplash = "lightning_splash_damage";
inline constexpr std::string_view CorpseExplosion = "aoe_corpse_explosion";
inline constexpr std::string_view Purge = "area_purge";
inline constexpr std::string_view Rot = "area_rot";
inline constexpr std::string_view Lightning = "lightning_strike";
inline constexpr std::string_view Meteor = "meteor_strike";
inline constexpr std::string_view MeteorCrater = "meteor_strike_rot";
inline constexpr std::string_view BulletRain = "bullet_rain_rot";

} // namespace vg::AreaIds
