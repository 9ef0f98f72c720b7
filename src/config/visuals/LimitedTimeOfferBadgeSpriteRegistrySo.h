#pragma once

#include "config/visuals/SpriteName.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct LimitedTimeOfferBadgeSprite {
    std::string key;
    SpriteName sprite;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferBadgeSprite, (), (key, sprite))

/// The lobby badges' pictures of the offer streams, by the badge key that a stream's settings name. The first entry
/// stands in for a key that has none.
struct LimitedTimeOfferBadgeSpriteRegistrySo {
    std::vector<LimitedTimeOfferBadgeSprite> entries;

    /// Empty only when the registry is.
    [[nodiscard]] std::string_view Get(std::string_view key) const;
};
BOOST_DESCRIBE_STRUCT(LimitedTimeOfferBadgeSpriteRegistrySo, (), (entries))

} // namespace vg
