#pragma once

namespace vg {

class ViewCatalog;

/// The pools of blasts, zones, strikes and the enemies' hazards.
void InstallAreaViews(ViewCatalog& views);

} // namespace vg
