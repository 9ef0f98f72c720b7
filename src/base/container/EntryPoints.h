#pragma once

namespace vg {

/// A service that implements any of the first three is created when its scope starts, and is called in the order of
/// registration: all are initialised, then all are started, then all are ticked every frame.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// A service that implements this is disposed when its scope is destroyed, before any of the scope's services is: the
/// last created first. Only services that were created are disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace vg
