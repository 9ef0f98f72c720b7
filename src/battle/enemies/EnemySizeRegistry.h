#pragma once

#include "base/math/Vec2.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// How tall one kind of enemy is drawn, and where its icon sits.
struct EnemySizeDefinition {
    std::string enemyType;
    float worldUnitSize = 1; ///< The height of its picture.
    Vec2 iconOffset;         ///< From the top of its picture.
};
BOOST_DESCRIBE_STRUCT(EnemySizeDefinition, (), (enemyType, worldUnitSize, iconOffset))

/// How large each kind of enemy is shown, and with that how large it is to hit.
struct EnemySizeRegistry {
    std::vector<EnemySizeDefinition> definitions;

    /// The first row for the id; a kind without one is drawn one unit tall, its icon at the top.
    [[nodiscard]] EnemySizeDefinition GetSizeDefinition(std::string_view enemyId) const;
};
BOOST_DESCRIBE_STRUCT(EnemySizeRegistry, (), (definitions))

/// The kind whose drawings an enemy wears: its own id, less the elite's ending.
[[nodiscard]] std::string_view PlainKindOf(std::string_view enemyId);

} // namespace vg
