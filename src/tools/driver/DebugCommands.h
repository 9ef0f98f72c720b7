#pragma once

namespace vg {

class Driver;
class ScriptLine;

/// Presses an option of the developer panel and waits for it, or sets a value of it.
void RunDebugOption(Driver& driver, const ScriptLine& line);
/// Opens the developer panel.
void OpenDebugPanel(Driver& driver, const ScriptLine& line);
/// A saved record, read from the data folder, holds this value at this key.
void ExpectSaved(Driver& driver, const ScriptLine& line);

} // namespace vg
