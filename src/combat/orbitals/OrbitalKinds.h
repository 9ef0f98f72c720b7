#pragma once

#include "core/enums/ElementalType.h"
#include "core/enums/ItemEnums.h"

#include <array>
#include <string_view>

namespace vg {

/// What goes with each effect that an orbital can have.
struct OrbitalKind {
    std::string_view viewId;
    ElementalType element = ElementalType::None;
    /// What it throws off on a hit, given the right rune. Empty for nothing.
    std::string_view orbBulletId;
    std::string_view katanaBulletId;
};

/// In the order of OrbitalEffectType.
inline constexpr std::array<OrbitalKind, 6> OrbitalKinds{{
    {"orbital_damage", ElementalType::None, "bullet_damage_orb", "bullet_damage_katana"},
    {"orbital_fire", ElementalType::Burning, "bullet_fire_orb", "bullet_fire_katana"},
    {"orbital_frost", ElementalType::Freezing, "bullet_freeze_orb", "bullet_freeze_katana"},
    {"orbital_shock", ElementalType::Shocking, "bullet_shock_orb", "bullet_shock_katana"},
    {"orbital_poison", ElementalType::Poison, "bullet_poison_orb", "bullet_poison_katana"},
    {"orbital_shield", ElementalType::None, {}, {}},
}};

/// Takes the plain orbital's place for a hero who cuts.
inline constexpr std::string_view KatanaViewId = "orbital_katana";

[[nodiscard]] constexpr const OrbitalKind& OrbitalKindOf(OrbitalEffectType effect) {
    return OrbitalKinds[static_cast<std::size_t>(effect)];
}

} // namespace vg
