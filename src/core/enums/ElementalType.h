#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace vg {

enum class ElementalType : std::uint8_t { None, Burning, Freezing, Shocking, Poison };
BOOST_DESCRIBE_ENUM(ElementalType, None, Burning, Freezing, Shocking, Poison)

} // namespace vg
