/*
 * Builds the piggy bank's debug options as a list of closures over this object, so the list must
 * not outlive it. The options that change the bank write to its stored data directly and leave the
 * service out. That is enough, because the service works out its phase from the stored values
 * whenever it is asked. The service itself is used just for reading, in the option that logs the
 * state.
 */
#include "shop/offers/piggy/PiggyBankDebugOptions.h"

#include "base/log/GameLogger.h"
#include "data/offers/PiggyBankDataRepo.h"
#include "shop/offers/piggy/PiggyBankService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "PIGGYBANK";
constexpr char Category[] = "Piggy Bank";

// Rounds to the nearest whole percent for the log, so a fill of 0.999 prints as 100 although the
// bank is not full yet.
int Percent(float fill) { return static_cast<int>(std::lround(fill * 100)); }

} // namespace

std::vector<DebugOption> PiggyBankDebugOptions::DebugOptions() {
    return {IntegerOption(Category, "PiggyBankFillPercent", _fillPercent),
            ActionOption(Category, "SetPiggyBankFill", [this] { SetFill(); }),
            ActionOption(Category, "FillPiggyBank",
                         [this] {
                             // Leaves the break end alone: if none is set, the service's next tick
                             // finds the bank full and starts the window.
                             _deps.data.SetFill(1);
                             GameLogger::Log(Tag, "[PiggyBank Cheat] Bank filled");
                         }),
            ActionOption(Category, "ExpirePiggyBankBreakWindow", [this] { ExpireBreakWindow(); }),
            ActionOption(Category, "ClearPiggyBankCooldown",
                         [this] {
                             // Zero stands for no cooldown.
                             _deps.data.SetCooldownEnd(0);
                             GameLogger::Log(Tag, "[PiggyBank Cheat] Cooldown cleared");
                         }),
            ActionOption(Category, "ResetPiggyBank",
                         [this] {
                             _deps.data.ResetBank();
                             GameLogger::Log(Tag, "[PiggyBank Cheat] Bank reset");
                         }),
            ActionOption(Category, "LogPiggyBankState", [this] {
                const PiggyBankState state = _deps.service.GetState();
                GameLogger::Log(Tag,
                                "[PiggyBank Cheat] phase: {0}, unlocked: {1}, fill: {2}%, payout: {3}/{4}, full: {5}, "
                                "breakRemaining: {6}s, cooldownEnd: {7}, canBreak: {8}",
                                EnumName(_deps.service.GetPhase()), _deps.service.IsUnlocked(),
                                Percent(state.fillPercent), state.gemPayout, state.fullGemReward, state.isFull,
                                state.remainingBreakSeconds, _deps.data.GetData().cooldownEndTimestamp,
                                _deps.service.CanBreak());
            })};
}

void PiggyBankDebugOptions::SetFill() {
    const float fill = std::clamp(static_cast<float>(_fillPercent) / 100, 0.f, 1.f);
    // GetPhase tests the break end before the fill, so an old end left on a half-full bank would
    // put it in its last chance once that time had passed.
    _deps.data.SetFill(fill);
    // A bank that is not full has no break window.
    if (fill < 1) _deps.data.SetBreakEnd(0);
    GameLogger::Log(Tag, "[PiggyBank Cheat] Fill set to {0}%", Percent(fill));
}

void PiggyBankDebugOptions::ExpireBreakWindow() {
    // A bank that has just been filled is full before the service has started its window: it expires all the same.
    const PiggyBankData& bank = _deps.data.GetData();
    if (bank.breakEndTimestamp == 0 && bank.fillPercent < 1)
        return GameLogger::LogWarning(Tag, "[PiggyBank Cheat] Bank is not full — nothing to expire");
    // One second into Unix time: not zero, so it counts as a window that was started, and long
    // past, so GetPhase finds it over.
    _deps.data.SetBreakEnd(1);
    GameLogger::Log(Tag, "[PiggyBank Cheat] Break window backdated — bank is now in last-chance");
}

} // namespace vg
