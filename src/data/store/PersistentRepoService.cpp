#include "data/store/PersistentRepoService.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SaveMessages.h"
#include "core/messages/TimeMessages.h"
#include "core/text/Loc.h"
#include "data/store/IPersistentRepository.h"
#include "data/store/SaveActions.h"
#include "data/store/SaveJournal.h"

namespace vg {

PersistentRepoService::PersistentRepoService(Deps deps) : _deps(std::move(deps)) {
    // Made now, the repositories are destroyed after this, and after all that is made later.
    _repositories.assign(_deps.repositories.begin(), _deps.repositories.end());
    _saveAllRoute =
        _deps.router.Subscribe<SaveAllCommand>([this]() -> Task<> { return _deps.tasks.Spawn(SaveAllAsync()); });
    _saveAllRoute.EndWith(_deps.tasks.GetLifetime());
    _timeWentBack = _deps.router.Subscribe<GameTimeWentBackEvent>([this] {
        for (IPersistentRepository* repository : _repositories) repository->PullBackToNow();
    });
}

PersistentRepoService::~PersistentRepoService() {
    FileJournal& journal = _deps.journal.Journal();
    journal.Close();
    if (_deps.actions.IsOpen()) {
        // Half an action must not reach the disk: the last commit stands.
        GameLogger::LogWarning("DATA", "The game ended in the middle of an action, whose changes are not saved");
        _deps.journal.Abandon();
        return;
    }
    Commit last = TakeCommit();
    if (RunLogged("DATA", [&] { journal.CommitLast(std::move(last.contents)); }))
        for (const Saved& saved : last.saved) saved.repository.MarkSaved(saved.revision);
}

void PersistentRepoService::Initialize() {
    // A commit that a kill interrupted is finished before anything reads the files.
    _deps.journal.Journal().Recover();
    Commit missing;
    for (IPersistentRepository* repository : _repositories)
        RunLogged("DATA", [&] {
            if (std::optional<RecordSnapshot> created = repository->Load()) {
                missing.saved.push_back({*repository, created->revision});
                missing.contents.emplace(std::move(created->fileName), std::move(created->text));
            }
        });
    // The files that were missing are written at once, all in one commit, rather than one by one.
    try {
        if (!missing.contents.empty() && _deps.journal.Journal().Commit(std::move(missing.contents)))
            for (const Saved& saved : missing.saved) saved.repository.MarkSaved(saved.revision);
    } catch (const FileError&) {
        // No file means nothing to lose. The regular save reports the failure, and keeps trying.
    }
}

void PersistentRepoService::Tick() {
    for (IPersistentRepository* repository : _repositories)
        if (repository->NeedsNotification()) repository->NotifyDataChanged();

    // A save point waits for the running commit, and for every action to end.
    if (_currentSaveTask.IsPending() || _deps.actions.IsOpen() || !IsDue()) return;
    Commit commit = TakeCommit();
    if (commit.contents.empty()) {
        _spareSaved = std::move(commit.saved);
        for (const TaskSource<>& waiter : std::exchange(_saveAllWaiters, {})) waiter.Complete();
        return;
    }
    _currentSaveTask = _deps.tasks.Spawn(CommitAsync(std::move(commit), std::exchange(_saveAllWaiters, {})));
}

bool PersistentRepoService::IsDue() const {
    return !_saveAllWaiters.empty() || _deps.scheduler.UnscaledTime() >= _retryTime.value_or(0);
}

// Each entry, and the list of what is saved, is one that an earlier commit is done with where there is one, so that a
// save point in the middle of a fight writes over their room.
PersistentRepoService::Commit PersistentRepoService::TakeCommit() {
    FileJournal& journal = _deps.journal.Journal();
    Commit commit;
    commit.saved = std::move(_spareSaved);
    commit.saved.clear();
    for (IPersistentRepository* repository : _repositories) {
        if (!repository->IsDirty()) continue;
        FileJournal::Contents::node_type entry = journal.TakeSpareEntry();
        if (entry.empty()) {
            FileJournal::Contents made;
            entry = made.extract(made.try_emplace(std::string()).first);
        }
        const std::optional<std::int64_t> revision = repository->TakeSnapshotInto(entry.key(), entry.mapped());
        if (!revision) {
            journal.GiveSpareEntry(std::move(entry));
            continue;
        }
        commit.saved.push_back({*repository, *revision});
        auto placed = commit.contents.insert(std::move(entry));
        if (!placed.inserted) placed.position->second = std::move(placed.node.mapped());
    }
    return commit;
}

Task<> PersistentRepoService::CommitAsync(Commit commit, std::vector<TaskSource<>> waiters) {
    try {
        const bool isMade = co_await _deps.scheduler.RunInBackground(
            [journal = _deps.journal.Shared(), contents = std::move(commit.contents)]() mutable {
                return journal->Commit(std::move(contents));
            });
        if (isMade)
            for (const Saved& saved : commit.saved) saved.repository.MarkSaved(saved.revision);
        _spareSaved = std::move(commit.saved);
        _retryTime.reset();
        for (const TaskSource<>& waiter : waiters) waiter.Complete();
    } catch (const Error& error) {
        if (_retryTime)
            WarnPlayer();
        else
            GameLogger::LogError("DATA", "Failed to save data: {}", error.what());
        _retryTime = _deps.scheduler.UnscaledTime() + RetrySeconds;
        for (const TaskSource<>& waiter : waiters) waiter.Fail(std::current_exception());
    }
}

Task<> PersistentRepoService::SaveAllAsync() {
    const TaskSource<> committed;
    _saveAllWaiters.push_back(committed);
    co_await committed;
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

} // namespace vg
