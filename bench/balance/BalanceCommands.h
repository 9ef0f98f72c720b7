#pragma once

namespace CLI {
class App;
}

namespace vg {

/// Adds `balance`, `career`, `trial`, `chapters` and `race`. They run when the command line is parsed, and throw on a
/// failure.
void AddBalanceCommands(CLI::App& commandLine);

} // namespace vg
