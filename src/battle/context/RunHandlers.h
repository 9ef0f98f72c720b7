#pragma once

#include "combat/components/RevivalSource.h"
#include "core/enums/GameModeEnums.h"

namespace vg {

// How the systems tell the run what has happened.

/// Hears of the hero's death, so that the run can offer a revival or end.
class IDeathHandler {
public:
    virtual ~IDeathHandler() = default;
    /// The hero has died, and has or hasn't earned an automatic revival.
    virtual void Die(RevivalSource autoRevivalSource) = 0;
};

class IGameEndHandler {
public:
    virtual ~IGameEndHandler() = default;
    /// The first result stands.
    virtual void SetResult(GameResult result) = 0;
};

class IWaveNotificationHandler {
public:
    virtual ~IWaveNotificationHandler() = default;
    /// A wave group begins. `oldWave` is 0 for the run's first.
    virtual void WaveCompleted(int oldWave, int newWave) = 0;
    virtual void AllWavesCompleted(int oldWave) = 0;
};

/// Every service that is offered under this interface is told, in order of registration.
class IGameplayListener {
public:
    virtual ~IGameplayListener() = default;
    /// The hero stands, the systems are built and the first update has yet to run.
    virtual void OnGameplayActivated() = 0;
};

/// A router message. A boss's group is announced at the start of its alert.
struct WaveChangedEvent {
    int newWaveGroup = 0;
    bool isBossWave = false;
};

} // namespace vg
