#pragma once

namespace vg {

/// The wheel's season ended while the wheel was open: its task list closes.
struct ItemWheelEventEndedCommand {};

} // namespace vg
