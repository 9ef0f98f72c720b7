#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace vg {

/// The element that a hit carries, which decides its lasting effect and its look.
enum class ElementalType : std::uint8_t { None, Burning, Freezing, Shocking, Poison };
BOOST_DESCRIBE_ENUM(ElementalType, None, Burning, Freezing, Shocking, Poison)

} // namespace vg
