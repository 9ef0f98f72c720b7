#pragma once

#include "core/text/LocaleTexts.h"

#include <vector>

namespace vg {

class AssetFiles;

/// The shipped texts: text/<locale code>/*.csv, with rows of key and text.
namespace StringTables {

/// The codes that have at least one file, sorted.
std::vector<std::string> ListLocales(const AssetFiles& assets);

/// An empty text counts as missing, and "\n" in a text is a line break. A broken file is logged and skipped.
LocaleTexts Load(const AssetFiles& assets, std::string code);

} // namespace StringTables
} // namespace vg
