#pragma once

namespace vg {

class Driver;
class ScriptLine;

/// Looks at everything the lobby leads to, on one day after another: the lobby, each tab, and every popup that one of
/// its buttons opens, each closed again as a player would. A fault that the driver's checks find is noted and the walk
/// goes on; the command fails at the end with all of them.
void SweepLobby(Driver& driver, const ScriptLine& line);

} // namespace vg
