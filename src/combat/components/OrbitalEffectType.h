#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// `None` is the plain orbital that only deals damage.
enum class OrbitalEffectType { None, Fire, Frost, Shock, Poison, Shield };
BOOST_DESCRIBE_ENUM(OrbitalEffectType, None, Fire, Frost, Shock, Poison, Shield)

} // namespace vg
