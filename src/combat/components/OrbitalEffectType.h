#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// `None` is the plain orbital that only deals damage.
BOOST_DEFINE_ENUM_CLASS(OrbitalEffectType, None, Fire, Frost, Shock, Poison, Shield)

} // namespace vg
