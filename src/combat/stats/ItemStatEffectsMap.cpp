/*
 * Holds two fixed tables, one for items and one for bargains, that turn an id into the stat
 * effects it brings. Both public functions go through Lookup, which hands out a view of the stored
 * list, not a copy. An unknown id gives an empty span, which changes nothing when folded. What a
 * value means depends on its effect type, and StatFold does the arithmetic.
 */
#include "combat/stats/ItemStatEffectsMap.h"

#include <unordered_map>
#include <vector>

namespace vg {

namespace {

using enum StatType;
using enum EffectType;
using EffectsById = std::unordered_map<std::string_view, std::vector<ItemEffect>>;

const EffectsById Items{
    {"item_live_longer", {{MaxHealth, Add, 0.1f}}},
    {"item_protein_bar", {{MaxHealth, Add, 0.15f}}},
    {"item_steak", {{MaxHealth, Add, 0.2f}}},
    {"item_run_faster", {{MovementSpeed, Add, 0.1f}, {Dodge, Base, 0.05f}}},
    {"item_shoot_faster", {{FireRate, Add, 0.1f}, {Accuracy, Add, 0.05f}}},
    {"item_hit_harder", {{Damage, Add, 0.1f}}},
    {"item_enhanced_poison", {{Poison, Multiply, 2}}},
    {"item_enhanced_fire", {{Burning, Multiply, 2}}},
    {"item_enhanced_frost", {{Freeze, Multiply, 2}}},
    {"item_pierce", {{Damage, Add, 0.1f}}},
    {"item_splash_damage", {{Damage, Multiply, 1}}},
    {"item_lazer", {{FireRate, Multiply, 0.8f}, {Damage, Multiply, 1.2f}}},
    {"item_katana", {{Damage, Multiply, 1.5f}}},
    {"item_dual_drive", {{Damage, Add, 0.15f}, {FireRate, Add, 0.15f}}},
    {"item_enhanced_lightning", {{Damage, Add, 0.2f}, {Shocking, Multiply, 2}}},
    {"item_enhanced_orbitals", {{OrbitalDamage, Multiply, 1.2f}}},
    {"item_icicle", {{Damage, Add, 0.1f}}},
    {"item_crit_chance", {{CriticalHitChance, Base, 0.05f}}},
    {"item_crit_damage", {{CriticalHitDamage, Base, 0.5f}}},
    {"item_baseball_bat", {{Damage, Add, 0.2f}}},
    {"item_rapid_fire", {{FireRate, Multiply, 1.35f}, {Accuracy, Add, -0.15f}}},
    {"item_scope", {{Range, Add, 0.1f}, {Accuracy, Add, 0.1f}}},
    {"item_default", {{MaxHealth, Add, 0}}},
    {"item_increased_area", {{AOE, Multiply, 1.2f}}},
    {"item_push", {{KnockBack, Multiply, 1.5f}}},
    {"item_trinity", {{Damage, Multiply, 1.2f}, {MaxHealth, Multiply, 1.2f}, {FireRate, Multiply, 1.2f}}},
    {"item_headshot", {{CriticalHitChance, Base, 0.1f}, {CriticalHitDamage, Base, 1.5f}}},
    {"item_body", {{MaxHealth, Multiply, 1.5f}}},
    {"item_sniper", {{Range, Multiply, 1.2f}, {Damage, Multiply, 1.2f}}},
    {"item_binoculars", {{Range, Add, 0.2f}}},
    {"item_minigun", {{FireRate, Multiply, 5}, {Damage, Multiply, 0.3f}, {Accuracy, Multiply, 0}}},
    {"item_evasion", {{Dodge, Base, 0.1f}, {MovementSpeed, Add, 0.1f}}},
    {"item_titan", {{Damage, Multiply, 1.2f}}},
};

const EffectsById Bargains{
    {"bargain_obliteration", {{Damage, Multiply, 5}}},
    {"bargain_onslaught", {{FireRate, Multiply, 5}, {Accuracy, Multiply, 0}}},
    {"bargain_boundless", {{AOE, Multiply, 5}}},
    {"bargain_horizon", {{Range, Multiply, 5}}},
    {"bargain_stillness", {{FireRate, Multiply, 0.25f}}},
    {"bargain_tiny", {{AOE, Multiply, 0.25f}}},
    {"bargain_veiled", {{Range, Multiply, 0.25f}}},
    {"bargain_repulsion", {{PickupRadius, Multiply, 0.25f}}},
    {"bargain_savage", {{Damage, Multiply, 3}}},
    {"bargain_frenzy", {{FireRate, Multiply, 3}, {Accuracy, Multiply, 0.4f}}},
    {"bargain_vast", {{AOE, Multiply, 3}}},
    {"bargain_eagle_eye", {{Range, Multiply, 3}}},
    {"bargain_sacrifice", {{MaxHealth, Multiply, 0.5f}}},
    {"bargain_shackled", {{MovementSpeed, Multiply, 0.5f}}},
    {"bargain_hesitation", {{FireRate, Multiply, 0.4f}}},
    {"bargain_puny", {{AOE, Multiply, 0.4f}}},
    {"bargain_shortsighted", {{Range, Multiply, 0.4f}}},
    {"bargain_isolation", {{PickupRadius, Multiply, 0.4f}}},
    {"bargain_vulnerable", {{Dodge, Multiply, 0.5f}}},
    {"bargain_dulled", {{CriticalHitChance, Multiply, 0.5f}}},
    {"bargain_fury", {{Damage, Multiply, 2}}},
    {"bargain_flurry", {{FireRate, Multiply, 2}, {Accuracy, Multiply, 0.8f}}},
    {"bargain_wide", {{AOE, Multiply, 2}}},
    {"bargain_scout", {{Range, Multiply, 2}}},
    {"bargain_blood_loss", {{MaxHealth, Multiply, 0.75f}}},
    {"bargain_linger", {{FireRate, Multiply, 0.6f}}},
    {"bargain_narrow", {{AOE, Multiply, 0.6f}}},
    {"bargain_myopic", {{Range, Multiply, 0.6f}}},
    {"bargain_solitude", {{PickupRadius, Multiply, 0.6f}}},
};

// The span points into the table's own vector. It stays valid while the program runs normally,
// because the tables are const and no row moves or goes away.
std::span<const ItemEffect> Lookup(const EffectsById& table, std::string_view id) {
    const auto found = table.find(id);
    return found == table.end() ? std::span<const ItemEffect>() : found->second;
}

} // namespace

std::span<const ItemEffect> ItemStatEffectsMap::OfItem(std::string_view itemId) { return Lookup(Items, itemId); }
std::span<const ItemEffect> ItemStatEffectsMap::OfBargain(std::string_view bargainId) {
    return Lookup(Bargains, bargainId);
}

} // namespace vg
