#pragma once

#include "base/containers/StringMap.h"

namespace vg {

/// Every text by key, in one language and in the source language, which stands in for what the other lacks.
struct LocaleTexts {
    std::string code;
    StringMap<std::string> translated;
    StringMap<std::string> source;
};

} // namespace vg
