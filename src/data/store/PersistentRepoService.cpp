#include "data/store/PersistentRepoService.h"

#include "base/Error.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/text/Loc.h"
#include "data/store/IPersistentRepository.h"

#include <algorithm>

namespace vg {

PersistentRepoService::PersistentRepoService(Deps deps) : _deps(std::move(deps)) {
    // Made now, the repositories are destroyed, and so saved for the last time, after all that is made later.
    for (IPersistentRepository* repository : _deps.repositories) _entries.push_back({*repository});

    _saveAllRoute =
        _deps.router.Subscribe<SaveAllCommand>([this]() -> Task<> { return _deps.tasks.Spawn(SaveAllAsync()); });
    _saveAllRoute.EndWith(_deps.tasks.GetLifetime());
}

void PersistentRepoService::Initialize() {
    for (Entry& entry : _entries) RunLogged("DATA", [&] { entry.repository.Load(); });
}

void PersistentRepoService::Tick() {
    for (Entry& entry : _entries)
        if (entry.repository.NeedsNotification()) entry.repository.NotifyDataChanged();

    if (_currentSaveTask.IsPending()) return;
    if (std::ranges::any_of(_entries, [this](const Entry& entry) { return IsDueForSave(entry); }))
        _currentSaveTask = _deps.tasks.Spawn(AutoSaveDirtyRepositoriesAsync());
}

Task<> PersistentRepoService::AutoSaveDirtyRepositoriesAsync() {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (IsDueForSave(_entries[i])) co_await SaveAsync(i);
}

Task<> PersistentRepoService::SaveAllAsync() {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].repository.IsDirty()) co_await SaveAsync(i);
}

Task<> PersistentRepoService::SaveAsync(std::size_t index) {
    Entry& entry = _entries[index];
    try {
        if (co_await entry.repository.SaveAsync()) entry.retryTime.reset();
    } catch (const Error& error) {
        if (entry.retryTime)
            WarnPlayer();
        else
            GameLogger::LogError("DATA", "Failed to save data: {}", error.what());
        entry.retryTime = _deps.scheduler.UnscaledTime() + RetrySeconds;
    }
}

/// Players don't read logs, and would learn only at the next start that nothing was kept.
void PersistentRepoService::WarnPlayer() {
    constexpr float SecondsBetweenWarnings = 60;
    constexpr float SecondsOnScreen = 4;
    const float now = _deps.scheduler.UnscaledTime();
    if (now < _nextWarningTime) return;
    _nextWarningTime = now + SecondsBetweenWarnings;
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/CannotSave"), SecondsOnScreen});
}

bool PersistentRepoService::IsDueForSave(const Entry& entry) const {
    return entry.repository.IsDirty() && _deps.scheduler.UnscaledTime() >= entry.retryTime.value_or(0);
}

} // namespace vg
