#include "core/time/BuildDay.h"

namespace vg {

// The build's date is given to this file alone, so that a new day rebuilds only it.
DateTime BuildDay::Compiled() { return DateTime::Parse(VEILGATE_BUILD_DATE).value_or(DateTime()); }

} // namespace vg
