#pragma once

namespace vg {

class Driver;
class ScriptLine;

/// Opens a match: the shipped record, or the named one, perhaps with another seed.
void StartPvp(Driver& driver, const ScriptLine& line);

} // namespace vg
