#pragma once

#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "base/files/FileJournal.h"
#include "base/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vg {

class IPersistentRepository;
class Router;
class SaveActions;
class SaveJournal;
class Scheduler;
class TaskScope;

/// Loads every repository at the start. From then on, each frame, it announces what was committed, and at a save point
/// writes every repository that changed since the last one in one commit, which reaches the disk whole or not at all.
class PersistentRepoService final : public IInitializable, public ITickable {
public:
    /// How long saving rests after a failed commit. A `SaveAllCommand` doesn't wait for that.
    static constexpr float RetrySeconds = 5;

    struct Deps {
        List<IPersistentRepository> repositories;
        SaveJournal& journal;
        SaveActions& actions;
        Router& router;
        Scheduler& scheduler;
        TaskScope& tasks;
    };
    explicit PersistentRepoService(Deps deps);
    /// Commits what is left, unless an action is still open.
    ~PersistentRepoService() override;

    void Initialize() override;
    void Tick() override;

private:
    struct Saved {
        IPersistentRepository& repository;
        std::int64_t revision;
    };
    struct Commit {
        FileJournal::Contents contents;
        std::vector<Saved> saved;
    };

    Commit TakeCommit();
    bool IsDue() const;
    Task<> CommitAsync(Commit commit, std::vector<TaskSource<>> waiters);
    Task<> SaveAllAsync();
    void WarnPlayer();

    Deps _deps;
    std::vector<IPersistentRepository*> _repositories;
    Subscription _saveAllRoute;
    Subscription _timeWentBack;
    Future<> _currentSaveTask;
    /// The `SaveAllCommand`s that wait for the next commit.
    std::vector<TaskSource<>> _saveAllWaiters;
    /// The list of what the last commit saved, for the next to write over.
    std::vector<Saved> _spareSaved;
    /// Set from a failed commit until one succeeds.
    std::optional<float> _retryTime;
    float _nextWarningTime = 0;
};

} // namespace vg
