/*
 * Exposes the `VEILGATE_VERSION` macro, which the build must define, as a function.
 */
#include "core/boot/AppVersion.h"

namespace vg {

std::string_view AppVersion() { return VEILGATE_VERSION; }

} // namespace vg
