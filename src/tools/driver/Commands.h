#pragma once

#include <string>

namespace vg {

class Driver;
class ScriptLine;

/// Throws when the command is unknown, has the wrong arguments, or fails.
void RunCommand(Driver& driver, const ScriptLine& line);
/// A line of help for each command.
std::string DescribeCommands();

} // namespace vg
