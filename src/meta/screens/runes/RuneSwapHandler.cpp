/*
 * Adds up what each of two runes gives, shows both in the swap popup and waits for the player's
 * answer. The popup answers through signals; here they complete one awaitable result, which
 * becomes the return value. No rune data is touched on the way.
 */
#include "meta/screens/runes/RuneSwapHandler.h"

#include "base/Subscription.h"
#include "base/log/GameLogger.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/runes/RuneSwapPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

RuneSwapHandler::Stats RuneSwapHandler::ComputeStats(const std::vector<RuneStats>& table, const RuneConfig& config,
                                                     RuneRarity rarity) {
    Stats stats;
    for (const RuneStats& row : table) {
        if (row.category != config.category) continue;
        // The cut comes before the sum: damage rows of 12.7 and 3.6 give 12 + 3 = 15, not 16.
        const int value = static_cast<int>(row.Get(rarity));
        if (row.stat == RuneStatType::Damage) stats.damage += value;
        if (row.stat == RuneStatType::HP) stats.health += value;
    }
    return stats;
}

// The runes are taken by value, so that the coroutine keeps its own copies while the popup is
// open.
Task<bool> RuneSwapHandler::Execute(RuneItemData oldRune, RuneItemData newRune) {
    const SheetDatabase& tables = _deps.sheetDatabase.database;
    const RuneConfig* oldConfig = RuneUtil::FindRuneConfig(tables.runes, oldRune.RuneId);
    const RuneConfig* newConfig = RuneUtil::FindRuneConfig(tables.runes, newRune.RuneId);
    if (!oldConfig || !newConfig) {
        GameLogger::LogWarning("RUNE", "[RuneSwapHandler] Config missing | old: {0} new: {1}", oldRune.RuneId,
                               newRune.RuneId);
        co_return false;
    }
    const Stats oldStats = ComputeStats(tables.runeStats, *oldConfig, oldRune.Rarity);
    const Stats newStats = ComputeStats(tables.runeStats, *newConfig, newRune.Rarity);

    RuneSwapPopup* popup = _deps.popupLoader.GetOrLoad<RuneSwapPopup>();
    if (!popup) co_return false;
    // The lambdas hold copies of this source, and completing either copy ends the wait below.
    const TaskSource<bool> answer;
    // Both subscriptions come before Show, so that no answer is missed, and live in the coroutine
    // until it returns.
    const Subscription confirmed = popup->OnConfirmed.Subscribe([answer] { answer.Complete(true); });
    const Subscription cancelled = popup->OnCancelled.Subscribe([answer] { answer.Complete(false); });
    if (!popup->Show({.OldRune = oldRune,
                      .NewRune = newRune,
                      .OldConfig = *oldConfig,
                      .NewConfig = *newConfig,
                      .OldDamage = oldStats.damage,
                      .OldHealth = oldStats.health,
                      .NewDamage = newStats.damage,
                      .NewHealth = newStats.health}))
        co_return false;
    co_return co_await answer;
}

} // namespace vg
