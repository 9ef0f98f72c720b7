#pragma once

#include "engine/ecs/Entity.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vg {

class World;
struct GameplayConfig;
struct SkillTypeComponent;
struct WeaponComponent;

// What items and the loadout do to a fighter, apart from its stats.

/// What one copy of an item changes about how bullets pierce, chain, splash or split.
enum class BulletItem : std::uint8_t { None, Pierce, Chain, Laser, Icicle, Splash, SplitShot };
BulletItem ReadBulletItem(std::string_view itemId);

/// One more copy of an item that changes how bullets pierce, chain, splash or split.
void ApplyBulletConfiguration(World& world, Entity owner, BulletItem item, const GameplayConfig& config);
void ApplyBulletConfiguration(World& world, Entity owner, std::string_view itemId, const GameplayConfig& config);
void CountSkillTypes(SkillTypeComponent& skills, std::span<const std::string> itemTypes);

/// Once, when the gear and rune components have been filled: hands their values to the components that act on them.
void DeriveFromLoadout(World& world, Entity owner);

/// View ids. The first lasts as long as `weapon`.
std::string_view ChooseProjectileLook(const WeaponComponent& weapon, std::span<const std::string> itemIds);
std::string_view ChooseMouthLook(std::span<const std::string> itemIds);

} // namespace vg
