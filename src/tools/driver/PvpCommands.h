#pragma once

namespace vg {

class Driver;
class ScriptLine;

/// Opens a match: the shipped record, or the named one, perhaps with another seed.
void StartPvp(Driver& driver, const ScriptLine& line);
/// The developer's shortcuts: the running round, or the whole match, won or lost at once.
void EndPvp(Driver& driver, const ScriptLine& line);

} // namespace vg
