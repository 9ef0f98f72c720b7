#pragma once

#include <string>
#include <string_view>

namespace vg {

class Scope;

/// Opens one of the shared popups with made-up contents, to look at it and tap it where the game has no road to it
/// yet. Each answer is told in the toast. Throws for an unknown sample.
void ShowPopupSample(Scope& root, std::string_view sample);
/// The names that `ShowPopupSample` takes, for the help.
std::string PopupSampleNames();

} // namespace vg
