#pragma once

namespace vg {

class Scope;

/// Messages, texts, the game clock, sound, haptics, ids and scene changes. Needs the engine's services, a `DataFolder`
/// and an `AppRestart`.
void InstallCore(Scope& scope);

} // namespace vg
