/*
 * Draws the piggy bank from one PiggyBankPopupData and reports taps and the end of the countdown
 * through the callbacks in it. Showing and refreshing both go through Render, which resets the
 * buttons, the texts and the countdown from the data. OnUpdate then counts down by itself from a
 * deadline that Render has set. The pig's clips are chosen by name from fill and mood, and one-off
 * clips hand over to an idle when they end.
 */
#include "shop/offers/piggy/PiggyBankPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace vg {
namespace {

// Indexed by PiggyPhase, so the order must stay Small, Medium, Large.
constexpr std::string_view SizeSuffixes[] = {"", "_M", "_L"};

// The unhappy idle needs its own test, since its name does not begin with "Idle".
bool IsIdleClip(std::string_view clip) { return clip.starts_with("Idle") || clip.starts_with("UnHappyIdle"); }

} // namespace

PiggyBankPopup::PiggyBankPopup(Node& node) : PopupBase(node), _pig(Find<Animator>("pig")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("breakButton", [this] {
        if (Data().onBreak) Data().onBreak();
    });
}

void PiggyBankPopup::Refresh(PiggyBankPopupData data) {
    Data() = std::move(data);
    Render(Data());
}

void PiggyBankPopup::OnShow(const PiggyBankPopupData& data) {
    Render(data);
    Spawn(PlayStateThenIdleAsync(ClipFor("Spawn")));
}

// The idle's name is built after the wait, so a refresh during the clip is taken into account. The
// clip check keeps this from cutting off a clip that was started in the meantime.
Task<> PiggyBankPopup::PlayStateThenIdleAsync(std::string clip) {
    co_await _pig.PlayToEnd(clip);
    if (IsShowing() && _pig.CurrentClip() == clip) _pig.Play(ClipFor("Idle"));
}

// An expired bank at fill 0.6 turns "Spawn" into "UnHappySpawn_M". "Break" has no unhappy form, so
// a full bank gives "Break_L" in either mood.
std::string PiggyBankPopup::ClipFor(std::string_view base) const {
    const bool isUnhappy = Data().state.isExpired && base != "Break";
    const auto size = static_cast<std::size_t>(PiggyBankFillBar::PhaseOf(Data().state.fillPercent));
    return (isUnhappy ? "UnHappy" : "") + std::string(base) + std::string(SizeSuffixes[size]);
}

void PiggyBankPopup::Render(const PiggyBankPopupData& data) {
    const PiggyBankState& state = data.state;
    SetHideDuration(0.2f);
    // The bar starts at a tenth of its length: fill 0 gives 0.1 and fill 0.5 gives 0.55.
    Find<FillBar>("fillBar").SetValue(PiggyBankFillBar::ToBarSize(state.fillPercent));
    Find<Label>("minGemText").SetText(NumberFormatter::ToGrouped(state.startGemAmount));
    Find<Label>("maxGemText").SetText(NumberFormatter::ToGrouped(state.fullGemReward));
    Find<Label>("bubbleText")
        .SetText(state.isFull ? Loc::Get("PiggyBank/FULL") : NumberFormatter::ToGrouped(state.gemPayout));
    Find<Label>("currentGemText").SetText(Loc::Format("PiggyBank/CurrentGems", state.gemPayout));
    Find<Label>("breakButton/label").SetText(data.price);
    Find<Button>("breakButton").SetInteractable(data.canBreak);
    Find<Button>("breakButton").SetGreyed(!data.canBreak);
    for (std::string_view button : {"closeButton", "backgroundButton"}) Find<Button>(button).SetInteractable(true);
    Find("lastChance").SetActive(state.isExpired);
    Find<Label>("descriptionText")
        .SetText(Loc::Get(state.isExpired ? "PiggyBank/LastChanceToClaimYour"
                          : state.isFull  ? "PiggyBank/YourPiggyBankIsFull"
                                          : "PiggyBank/DefeatEnemiesToFillThe"));
    Find("timer").SetActive(state.isFull);
    if (state.isExpired) Find<Label>("timer/time").SetText(Loc::Get("Common/Finished"));

    // Swaps one idle for another when size or mood has changed. A spawn or break clip is left to
    // run, as PlayStateThenIdleAsync picks the right idle at its end.
    const std::string idle = ClipFor("Idle");
    if (IsIdleClip(_pig.CurrentClip()) && _pig.CurrentClip() != idle) _pig.Play(idle);

    // Turns the seconds left into a deadline on the scheduler's unscaled clock: 90 seconds left at
    // time 1000 gives 1090. Clearing the last shown second makes the next update write the text,
    // and clearing the flag lets a new countdown report its end.
    _breakEndRealtime = GetScheduler().UnscaledTime() + static_cast<double>(state.remainingBreakSeconds);
    _lastShownSecond = -1;
    _timerExpiredRaised = false;
}

// On real time, from the seconds that the bank had left when it was drawn.
void PiggyBankPopup::OnUpdate() {
    const PiggyBankState& state = Data().state;
    if (!IsShowing() || !state.isFull || state.isExpired) return;
    const double remaining = _breakEndRealtime - GetScheduler().UnscaledTime();
    if (remaining <= 0) {
        if (!std::exchange(_timerExpiredRaised, true) && Data().onTimerExpired) Data().onTimerExpired();
        return;
    }
    // Rounds up, so 59.2 seconds left reads as 60 and the text does not show zero before the
    // deadline. The label is written when the whole second changes, not on each frame.
    const auto seconds = static_cast<std::int64_t>(std::ceil(remaining));
    if (std::exchange(_lastShownSecond, seconds) != seconds)
        Find<Label>("timer/time").SetText(FormatCooldown(TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

Task<> PiggyBankPopup::PlayBreakAsync() {
    // The handler hides the popup right after the burst, so the hide takes no time here. Render
    // sets the usual duration again.
    SetHideDuration(0);
    for (std::string_view button : {"closeButton", "backgroundButton", "breakButton"})
        Find<Button>(button).SetInteractable(false);
    Find("timer").SetActive(false);
    co_await PlayStateThenIdleAsync(ClipFor("Break"));
}

} // namespace vg
