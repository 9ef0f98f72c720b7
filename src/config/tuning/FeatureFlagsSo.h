#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// Features that a build can leave out.
struct FeatureFlagsSo {
    bool equipmentEnabled = true;
};
BOOST_DESCRIBE_STRUCT(FeatureFlagsSo, (), (equipmentEnabled))

} // namespace vg
