#pragma once

#include "base/math/Color.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// The colour of one item quality, as the items table spells it.
struct QualityColor {
    std::string quality;
    Color color;
};
BOOST_DESCRIBE_STRUCT(QualityColor, (), (quality, color))

/// The colours that mark an item's quality on the level-up panel.
struct QualityColors {
    std::vector<QualityColor> items;

    /// The first entry for the quality; transparent black where there is none.
    Color Of(std::string_view quality) const {
        for (const QualityColor& entry : items)
            if (entry.quality == quality) return entry.color;
        return {0, 0, 0, 0};
    }
};
BOOST_DESCRIBE_STRUCT(QualityColors, (), (items))

} // namespace vg
