#pragma once

#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "meta/tutorial/UnlockProviders.h"

#include <optional>
#include <set>
#include <vector>

namespace vg {

class FtueDataRepo;
class IFTUEService;
class InventoryDataRepo;

/// Opens the lobby's features as the player advances: most by a row of the remote settings, some by a provider with a
/// rule of its own. The menu announces what this finds.
class FtueTriggerService final : public IBootstrapConfigurationCompleted, public IBootstrapGameReady {
public:
    /// Reached, and not yet introduced. A trigger comes up again and again until it has been.
    struct Due {
        std::set<FtueTriggerId> rows;
        /// In the order of registration.
        std::vector<FtueTriggerId> provided;
    };

    struct Deps {
        IFTUEService& tutorial;
        /// Asked only whether this start read it as saved.
        FtueDataRepo& record;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        List<ICustomUnlockProvider> providers;
    };
    explicit FtueTriggerService(Deps deps) : _deps(std::move(deps)) {}

    /// For each opening of the lobby. Brings the unlocks up to date, and hands over the shop's first key.
    Due Evaluate();

    /// As of the last evaluation, so that a feature appears together with its announcement.
    bool IsFeatureUnlocked(FtueTriggerId trigger) const { return _unlocked.contains(trigger); }
    /// Reached by a row and not yet introduced, as the lobby's last evaluation found it: its button stands in the
    /// lobby from then on, so that the introduction can point at it. None before the first evaluation.
    bool WasDueAtLastEvaluation(FtueTriggerId trigger) const { return _lastDue.contains(trigger); }
    /// The chapter at which a feature will open. None when it is open, or has no row.
    std::optional<int> TryGetUnlockLevel(FtueTriggerId trigger) const;
    /// The chapter of its row, reached or not. The largest `int` without one.
    int GetUnlockLevel(FtueTriggerId trigger) const;

    bool IsSeen(FtueTriggerId trigger) const;
    void MarkSeen(FtueTriggerId trigger);

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;
    /// Rebuilds, for a returning player, a record of the tutorial that this start didn't read as saved.
    void OnGameReady() override;

private:
    enum class Outcome { Never, Win, Defeat };
    struct Row {
        FtueTriggerId trigger;
        int level;
        Outcome outcome;
        bool isActive;

        int UnlockLevel() const;
    };

    void RefreshUnlocks();
    void RebuildRecord();
    bool IsMet(const Row& row) const;
    const Row* FindActiveRow(FtueTriggerId trigger) const;
    bool HasProvider(FtueTriggerId trigger) const;

    Deps _deps;
    std::vector<Row> _rows;
    std::set<FtueTriggerId> _unlocked;
    std::set<FtueTriggerId> _lastDue;
};

} // namespace vg
