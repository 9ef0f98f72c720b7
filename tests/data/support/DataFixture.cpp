/*
 * Runs a dependency scope for tests; the constructor and Quit both build it in CreateScope, so a
 * later scope gets the same folder, router, clock and ids.
 */
#include "tests/data/support/DataFixture.h"

#include "base/files/KeyValueSettings.h"
#include "data/InstallData.h"

namespace vg {

DataFixture::DataFixture(Scheduler::Background background) : scheduler(background) { CreateScope(); }

void DataFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        scheduler.BeginFrame(1.f / 60);
        scheduler.ResumeWaiters();
        _scope->Tick();
        scheduler.EndFrame();
        _scope->DestroyEndedChildren();
    }
}

void DataFixture::Quit() {
    // The old scope is gone before its successor exists, so two never share these objects.
    _scope.reset();
    CreateScope();
}

void DataFixture::CreateScope() {
    _scope = std::make_unique<Scope>(scheduler);
    _scope->AddInstance(folder);
    _scope->AddInstance(router);
    _scope->AddInstance(guids);
    _scope->AddInstance(clock).As<IDeviceClock>();
    _scope->AddInstance(time).As<ITimestampProvider>();
    _scope->Add<KeyValueSettings>();
    InstallData(*_scope);
}

} // namespace vg
