#pragma once

namespace vg {

class Node;

/// Gives a tab, a row or a card its selected or its unselected look: shows all nodes below it that are named
/// "selected" and hides those named "unselected", or the other way round.
void ShowSelected(Node& node, bool selected);

} // namespace vg
