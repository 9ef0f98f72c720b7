#pragma once

#include "core/enums/ElementalType.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/StatType.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// A look that an item gives: a view id, none when empty, and its priority. Of the items held that give a look of one
/// part, the one with the smallest priority shows.
struct PrioritizedFeature {
    std::string name;
    int priority = 0;

    bool operator==(const PrioritizedFeature&) const = default;
};
BOOST_DESCRIBE_STRUCT(PrioritizedFeature, (), (name, priority))

/// Something the hero can pick on a level-up.
struct Item {
    std::string name;
    std::string id;
    std::string quality;           ///< "Common", "Fine", "Rare", "Epic" or "Legendary".
    std::vector<std::string> type; ///< Tags, which runes can favour.
    std::vector<std::string> blocks;
    std::vector<std::string> requires_;
    std::string description;
    bool implemented = false;
    std::string statDescription;
    bool availableInTutorial = false;
    bool availableInPvp = false;
    int autoSelectionPriority = 0;
    // What one copy does in a fight, in chapter battles and the arena alike. Items that act through a system of their
    // own leave these empty.
    std::vector<ItemEffect> statEffects;
    BulletItem bullets = BulletItem::None;
    ElementalType bulletElement = ElementalType::None; ///< The element that its owner's bullets carry.
    ElementalType enhancedElement = ElementalType::None;
    int orbitalCount = 0; ///< The orbitals that it adds, on `orbit`; none at 0.
    OrbitType orbit = OrbitType::First;
    OrbitalEffectType orbitalEffect = OrbitalEffectType::None;
    /// What it does to the enemies its owner hits, besides what its bullet element and its orbitals' effect do, and
    /// that kind's number: the vampire's first heal factor, the katana's share for the halves, the corpse explosion's
    /// share when the amulet gives none, the seconds before a strike's first fall.
    EnemyDamageType onHit = EnemyDamageType::None;
    float onHitValue = 0;
    float heal = 0; ///< The share of the maximum health that it heals at once when it is picked in a fight.
    /// The looks that it gives the bullets and the mouth.
    PrioritizedFeature bulletLook;
    PrioritizedFeature mouthLook;
};
BOOST_DESCRIBE_STRUCT(Item, (),
                      (name, id, quality, type, blocks, requires_, description, implemented, statDescription,
                       availableInTutorial, availableInPvp, autoSelectionPriority, statEffects, bullets, bulletElement,
                       enhancedElement, orbitalCount, orbit, orbitalEffect, onHit, onHitValue, heal, bulletLook,
                       mouthLook))

/// One in-battle level.
struct LevelXp {
    int level = 0;
    int xp = 0;
    int cumulativeXp = 0; ///< The total at the end of this level.
};
BOOST_DESCRIBE_STRUCT(LevelXp, (), (level, xp, cumulativeXp))

} // namespace vg
