#pragma once

namespace vg {

class ViewCatalog;

/// The views of orbitals, swings and summoned allies.
void InstallWeaponViews(ViewCatalog& views);

} // namespace vg
