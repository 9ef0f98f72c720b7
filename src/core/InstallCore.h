#pragma once

namespace vg {

class Scope;

/// Messages, texts, the game clock, sound, haptics, ids and scene changes. Needs the engine's services, a `DataFolder`
/// and an `AppRestart`.
void InstallCore(Scope& scope);

/// The game clock alone: the build's day, the game's held time, the time source that the `ServiceAddresses` name and
/// the trusted time that it gives. Needs an `IDeviceClock`, `KeyValueSettings`, `ServiceAddresses`, an `IHttpClient`
/// and a `Router`.
void InstallGameClock(Scope& scope);

} // namespace vg
