#pragma once

namespace vg {

class PrefabLibrary;

/// The tags of the game's own widgets; docs/prefabs.md lists them.
void RegisterWidgetTags(PrefabLibrary& prefabs);

} // namespace vg
