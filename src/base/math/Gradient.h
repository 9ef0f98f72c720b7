#pragma once

#include "base/math/Color.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vg {

/// A colour that changes in straight lines between keys, flat beyond the first and the last.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// White when there are no keys.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};
BOOST_DESCRIBE_STRUCT(Gradient::Key, (), (time, color))
BOOST_DESCRIBE_STRUCT(Gradient, (), (keys))

} // namespace vg
