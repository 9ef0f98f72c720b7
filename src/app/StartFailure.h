#pragma once

#include <exception>
#include <functional>
#include <string>

namespace vg {

class Host;

/// Says in the host's window why the game couldn't start, until the player closes the window, presses Esc or taps, or
/// `stop` answers true. It speaks the player's language where its texts can be read (the one chosen in the folder's
/// settings, else the device's), else English. Only the engine runs meanwhile, on a window that the game's own
/// services have left.
void ShowStartFailure(Host& host, const std::exception& error, const std::string& dataFolder,
                      const std::function<bool()>& stop);

} // namespace vg
