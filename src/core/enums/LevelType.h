#pragma once

#include <boost/describe/enum.hpp>

#include <string_view>

namespace vg {

/// The shape of a battlefield: endless, a corridor, or walled in.
enum class LevelType { Open, Vertical, Box };
BOOST_DESCRIBE_ENUM(LevelType, Open, Vertical, Box)

/// A chapter's layout by its name in the tables: any name but "Vertical" or "Box" is an open field.
inline LevelType LevelTypeOf(std::string_view name) {
    return name == "Vertical" ? LevelType::Vertical : name == "Box" ? LevelType::Box : LevelType::Open;
}

} // namespace vg
