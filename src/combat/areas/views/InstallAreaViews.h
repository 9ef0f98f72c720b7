#pragma once

namespace vg {

class ViewCatalog;

/// The pools of blasts, zones, strikes and the enemies' hazards. A fight smaller than a chapter's makes this share
/// of each pool before it starts.
void InstallAreaViews(ViewCatalog& views, float prewarmShare = 1);

} // namespace vg
