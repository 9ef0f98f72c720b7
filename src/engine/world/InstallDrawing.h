#pragma once

namespace vg {

class Scope;

/// Registers sprites, text, cameras and the renderer, with the prefab tags of all that is drawn in the world.
void InstallDrawing(Scope& scope);

} // namespace vg
