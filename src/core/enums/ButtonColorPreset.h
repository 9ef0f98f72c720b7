#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The colours that a popup's button can take.
enum class ButtonColorPreset { Green, Red, Yellow, Blue, Gray };
BOOST_DESCRIBE_ENUM(ButtonColorPreset, Green, Red, Yellow, Blue, Gray)

} // namespace vg
