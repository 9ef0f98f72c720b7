#pragma once

namespace vg {

class Scope;
class ViewCatalog;

/// The pools of everything that is shot or thrown, by hero or enemy, and the table of looks that they need.
void InstallBulletViews(Scope& services, ViewCatalog& views);

} // namespace vg
