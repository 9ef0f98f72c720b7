/*
 * Answers what a major evolution grants by finding its row by id and handing out views of that
 * row's lists. An unknown id gives an empty view, so callers can loop without a check. The views
 * own nothing and hold only while `mappings` and its rows stay unchanged.
 */
#pragma once

#include "config/tables/FindRow.h"
#include "core/enums/StatType.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// What one major evolution grants: its effects, and the items that it unlocks.
struct MajorUpgradeMapping {
    std::string majorUniqueId;
    std::vector<ItemEffect> effects;
    std::vector<std::string> unlocksItemIds;
};
BOOST_DESCRIBE_STRUCT(MajorUpgradeMapping, (), (majorUniqueId, effects, unlocksItemIds))

/// What each major evolution grants in a run.
struct MajorUpgradeEffectsSO {
    std::vector<MajorUpgradeMapping> mappings;

    [[nodiscard]] std::span<const ItemEffect> GetEffects(std::string_view majorUniqueId) const {
        const auto* mapping = FindRow(mappings, &MajorUpgradeMapping::majorUniqueId, majorUniqueId);
        // Naming the empty span's type makes both branches a span, so the vector is viewed and not
        // copied.
        return mapping ? mapping->effects : std::span<const ItemEffect>{};
    }

    [[nodiscard]] std::span<const std::string> GetUnlockedItems(std::string_view majorUniqueId) const {
        const auto* mapping = FindRow(mappings, &MajorUpgradeMapping::majorUniqueId, majorUniqueId);
        return mapping ? mapping->unlocksItemIds : std::span<const std::string>{};
    }
};
BOOST_DESCRIBE_STRUCT(MajorUpgradeEffectsSO, (), (mappings))

} // namespace vg
