#pragma once

#include "base/containers/StringMap.h"

namespace vg {

/// Every text of one language by key, with the source language's standing in for those that it lacks.
struct LocaleTexts {
    std::string code;
    StringMap<std::string> byKey;
};

} // namespace vg
