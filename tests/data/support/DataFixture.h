#pragma once

#include "base/container/Scope.h"
#include "base/files/DataFolder.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/text/GuidSource.h"
#include "base/time/ManualClock.h"
#include "core/time/ITimestampProvider.h"
#include "tests/base/support/TempFolder.h"

namespace vg {

/// The game's clock as the test's calendar says.
struct CalendarTime final : ITimestampProvider {
    explicit CalendarTime(const ManualClock& calendar) : clock(calendar) {}

    DateTime GetUtcNow() override { return clock.UtcNow(); }
    std::optional<DateTime> TryGetUtcNow() override { return GetUtcNow(); }

    const ManualClock& clock;
};

/// A scope with all repositories, on a data folder of its own. Put save files in `files` and add further services to
/// `Services()`, then `Start`.
class DataFixture {
public:
    explicit DataFixture(Scheduler::Background background = Scheduler::Background::NextFrame);

    Scope& Services() { return *_scope; }
    template <class T> T& Get() { return _scope->Get<T>(); }

    /// Loads the saves.
    void Start() { _scope->Start(); }
    void Step(int frames = 1);
    /// Ends the game as a player would, and leaves a new scope that is not yet started.
    void Quit();

    TempFolder files;
    DataFolder folder{files.Path()};
    Scheduler scheduler;
    Router router{scheduler};
    ManualClock clock;
    CalendarTime time{clock};
    GuidSource guids{1};

private:
    void CreateScope();

    std::unique_ptr<Scope> _scope;
};

} // namespace vg
