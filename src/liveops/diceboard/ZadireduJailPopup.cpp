/*
 * Shows the jail's throws and leaves the throwing to its opener. A showing starts with two unlike
 * dice and a pulsing prompt; a tap runs the opener's OnRoll, which calls ShowResult for each
 * throw. The prompt, its tween and the event-end subscription are all dropped when the popup
 * hides.
 */
#include "liveops/diceboard/ZadireduJailPopup.h"

#include "base/math/Random.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/diceboard/ZadireduMessages.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

ZadireduJailPopup::ZadireduJailPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    // Returns the task rather than just starting it, so that the popup can wait for the whole run
    // of throws.
    OnTap("rollButton", [this] { return OnRollClicked(); });
}

void ZadireduJailPopup::OnBeforeShow() { _eventEndedSub = CloseOnEventEnded(_deps.router, *this); }

void ZadireduJailPopup::OnShow(const ZadireduJailPopupData& data) {
    // The popup is shown again and again: last showing's throw and tumble don't carry over.
    for (const std::string_view die : {"die1", "die2"}) Find(die).Get<Animator>().Stop();
    HideAllResults();
    UpdateAttemptsDisplay(data.AttemptsRemaining);
    ShowInitialNonMatchingDice();
    // The text sits on the same node that SetTapToRollVisible switches, so with no attempts left
    // it is set but hidden.
    Find<Label>("resultText").SetText(Loc::Get("Zadiredu/RollDoublesToWin"));
    Find<Button>("rollButton").SetInteractable(data.AttemptsRemaining > 0);
    SetTapToRollVisible(data.AttemptsRemaining > 0);
}

void ZadireduJailPopup::OnHide() {
    SetTapToRollVisible(false);
    _eventEndedSub.Reset();
}

// Before the first throw the dice show two faces that differ, so that nothing looks won yet.
void ZadireduJailPopup::ShowInitialNonMatchingDice() {
    auto& random = Service<CosmeticRandom>();
    const int first = random.Range(1, 7);
    // Draws from the five faces other than the first and shifts past the gap. With a first of 3, a
    // 2 stays 2, while 3 becomes 4 and 5 becomes 6, so the two never match.
    const int other = random.Range(1, 6);
    ShowDice(first, other < first ? other : other + 1);
}

void ZadireduJailPopup::SetTapToRollVisible(bool visible) {
    Node& prompt = Find("resultText");
    // Stops the old pulse first, or it would run on behind a hidden prompt or compete with the new
    // one for the alpha.
    _tapToRollTween.Stop();
    prompt.SetActive(visible);
    if (!visible) return;
    // The yoyo runs between this starting alpha and 1, so it has to be set before the tween is
    // made.
    prompt.SetAlpha(0);
    _tapToRollTween =
        Tweens::Fade(prompt, 1, PromptPulseSeconds).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo).Unscaled();
}

void ZadireduJailPopup::UpdateAttemptsDisplay(int attempts) {
    Find<Label>("chancesText").SetText(Loc::Format("Zadiredu/Total3ChancesLeft", attempts));
}

void ZadireduJailPopup::ShowDice(int first, int second) {
    Find<Image>("die1/face").SetSprite(fmt::format("diceboard/die_{}", first));
    Find<Image>("die2/face").SetSprite(fmt::format("diceboard/die_{}", second));
}

void ZadireduJailPopup::ActivateResult(std::string_view die, int diceValue) {
    Find(fmt::format("{}/result{}", die, std::clamp(diceValue, 1, 6))).SetActive(true);
}

void ZadireduJailPopup::HideAllResults() {
    for (const std::string_view die : {"die1", "die2"})
        for (int face = 1; face <= 6; ++face) Find(fmt::format("{}/result{}", die, face)).SetActive(false);
}

Task<> ZadireduJailPopup::OnRollClicked() {
    // Copied, so that the callback outlives the wait even if the popup's data is replaced
    // meanwhile.
    const auto roll = Data().OnRoll;
    if (roll) co_await roll();
}

Task<> ZadireduJailPopup::ShowResult(JailDiceResult result, int attemptsRemaining) {
    Find<Button>("rollButton").SetInteractable(false);
    SetTapToRollVisible(false);
    // Several throws can follow one tap, and the faces of the throw before would otherwise stay
    // lit beside the new ones.
    HideAllResults();
    auto& random = Service<CosmeticRandom>();
    const std::string_view firstClip = random.Pick(DiceRollClips);
    const std::string_view secondClip = random.Pick(DiceRollClips);
    Animator& firstDie = Find("die1").Get<Animator>();
    firstDie.Play(firstClip);
    Find("die2").Get<Animator>().Play(secondClip);
    ActivateResult("die1", result.Dice1);
    ActivateResult("die2", result.Dice2);
    UpdateAttemptsDisplay(attemptsRemaining);
    // The wait is measured on the first die's clip alone; the second may have drawn a clip of
    // another length.
    co_await GetScheduler().Delay(firstDie.ClipLength(firstClip) + AfterThrowSeconds);
}

} // namespace vg
