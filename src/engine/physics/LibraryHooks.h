#pragma once

namespace vg {

/// Gives back the large blocks kept for the physics library's next step: for when its world has no bodies left.
void ReleaseLibraryBlocks();

} // namespace vg
