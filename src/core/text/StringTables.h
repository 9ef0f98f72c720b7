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

/// What keeps the texts below `folder` from shipping, a line for each: a key that some language lacks, a key given
/// twice with two texts, an empty text, and a translation that lacks a `{0}` or a rich-text tag of the English, or has
/// a `{0}` that the English lacks. Line breaks may differ.
std::vector<std::string> FindFaults(const AssetFiles& assets, std::string_view folder = "text");

/// Where a language that ships strays from its glossary, `glossary/<code>.csv`, a line for each: a language without
/// one, a term without a translation, and a text whose English has the term as a whole word, in the same case, but
/// whose translation lacks the term's fixed text.
std::vector<std::string> FindGlossaryFaults(const AssetFiles& assets, std::string_view folder = "text",
                                            std::string_view glossary = "glossary");

} // namespace StringTables
} // namespace vg
