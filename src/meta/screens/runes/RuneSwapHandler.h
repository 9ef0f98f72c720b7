#pragma once

#include "base/tasks/Task.h"
#include "core/enums/RuneEnums.h"

#include <vector>

namespace vg {

class PopupLoader;
class SheetDatabaseSo;
struct RuneConfig;
struct RuneItemData;
struct RuneStats;

/// Asks the player whether a worn rune is to make way for another. It changes nothing: its caller swaps.
class RuneSwapHandler final {
public:
    struct Deps {
        PopupLoader& popupLoader;
        const SheetDatabaseSo& sheetDatabase;
    };
    explicit RuneSwapHandler(Deps deps) : _deps(deps) {}

    /// True when the player confirmed; false when they cancelled, or when no popup could be shown.
    Task<bool> Execute(RuneItemData oldRune, RuneItemData newRune);

    struct Stats {
        int damage = 0;
        int health = 0;
    };
    /// The flat stats that the rune's category gives at its rarity, each row's value cut to a whole number.
    static Stats ComputeStats(const std::vector<RuneStats>& table, const RuneConfig& config, RuneRarity rarity);

private:
    Deps _deps;
};

} // namespace vg
