#pragma once

#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "base/tasks/Task.h"

#include <optional>
#include <vector>

namespace vg {

class IPersistentRepository;
class Router;
class Scheduler;
class TaskScope;

/// Loads every repository at the start. From then on, each frame, it announces what was committed and saves it.
class PersistentRepoService final : public IInitializable, public ITickable {
public:
    /// How long a repository rests after a failed write. A `SaveAllCommand` doesn't wait for that.
    static constexpr float RetrySeconds = 5;

    struct Deps {
        List<IPersistentRepository> repositories;
        Router& router;
        Scheduler& scheduler;
        TaskScope& tasks;
    };
    explicit PersistentRepoService(Deps deps);

    void Initialize() override;
    void Tick() override;

private:
    struct Entry {
        IPersistentRepository& repository;
        /// Set from a failed write until one succeeds.
        std::optional<float> retryTime;
    };

    Task<> AutoSaveDirtyRepositoriesAsync();
    Task<> SaveAllAsync();
    Task<> SaveAsync(std::size_t index);
    void WarnPlayer();
    bool IsDueForSave(const Entry& entry) const;

    Deps _deps;
    std::vector<Entry> _entries;
    Subscription _saveAllRoute;
    Future<> _currentSaveTask;
    float _nextWarningTime = 0;
};

} // namespace vg
