#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

enum class ButtonColorPreset { Green, Red, Yellow, Blue, Gray };
BOOST_DESCRIBE_ENUM(ButtonColorPreset, Green, Red, Yellow, Blue, Gray)

} // namespace vg
