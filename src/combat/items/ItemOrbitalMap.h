#pragma once

#include "combat/components/Orbitals.h"

#include <optional>
#include <string_view>

namespace vg {

namespace ItemOrbitalMap {

inline constexpr std::string_view EnhancedOrbitalsItemId = "item_enhanced_orbitals";

inline constexpr std::pair<std::string_view, SpawnOrbitalRequest> Map[] = {
    {"item_damage_orbital", {2, OrbitType::Third, OrbitalEffectType::None}},
    {"item_fire_orbital", {2, OrbitType::Second, OrbitalEffectType::Fire}},
    {"item_poison_orbital", {2, OrbitType::Second, OrbitalEffectType::Poison}},
    {"item_lightning_orbital", {2, OrbitType::Second, OrbitalEffectType::Shock}},
    {"item_frozen_orbital", {2, OrbitType::Second, OrbitalEffectType::Frost}},
    {"item_shield_orbital", {3, OrbitType::First, OrbitalEffectType::Shield}},
};

/// The orbitals that one copy of the item adds, if any.
constexpr std::optional<SpawnOrbitalRequest> Find(std::string_view itemId) {
    for (const auto& [id, request] : Map)
        if (id == itemId) return request;
    return std::nullopt;
}

} // namespace ItemOrbitalMap

} // namespace vg
