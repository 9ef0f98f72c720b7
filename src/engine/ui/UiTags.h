#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/StackLayout.h"

namespace vg {

class PrefabLibrary;

/// The toolkit's tags and attributes; docs/prefabs.md lists them.
void RegisterUiTags(PrefabLibrary& prefabs);

// For the tags of widgets that build on the toolkit.

/// Adds a picture if the element has `sprite` or `color`, and a layout if it has `layout`.
void BuildPanel(Node& node, const PrefabElement& element);
void BuildBackground(Node& node, const PrefabElement& element);
StackLayout::Settings ReadStackSettings(const PrefabElement& element, StackLayout::Direction direction);
GridLayout::Settings ReadGridSettings(const PrefabElement& element);

} // namespace vg
