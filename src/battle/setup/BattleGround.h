#pragma once

namespace vg {

class Scope;

/// Registers what every system may ask for, whatever the mode: the world, its tuning, the pause, the area, the camera,
/// the pools and the run's logs. The scope must offer its `Scene`.
void InstallBattleGround(Scope& scope);

} // namespace vg
