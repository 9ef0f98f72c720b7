#pragma once

#include "core/enums/ItemEnums.h"
#include "engine/ecs/Entity.h"

#include <span>
#include <string>
#include <string_view>

namespace vg {

class World;
struct GameplayConfig;
struct Item;
struct SkillTypeComponent;
struct WeaponComponent;

// What items and the loadout do to a fighter, apart from its stats.

/// One more copy of an item that changes how bullets pierce, chain, splash or split.
void ApplyBulletConfiguration(World& world, Entity owner, BulletItem item, const GameplayConfig& config);
void CountSkillTypes(SkillTypeComponent& skills, std::span<const std::string> itemTypes);

/// Once, when the gear and rune components have been filled: hands their values to the components that act on them.
void DeriveFromLoadout(World& world, Entity owner);

/// View ids, from the looks that the rows of the items held give, which last as long as `weapon` and the rows.
std::string_view ChooseProjectileLook(const WeaponComponent& weapon, std::span<const Item* const> items);
std::string_view ChooseMouthLook(std::span<const Item* const> items);

} // namespace vg
