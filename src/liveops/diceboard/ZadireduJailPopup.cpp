#include "liveops/diceboard/ZadireduJailPopup.h"

#include "base/math/Random.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/diceboard/ZadireduMessages.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

ZadireduJailPopup::ZadireduJailPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    OnTap("rollButton", [this] { return OnRollClicked(); });
}

void ZadireduJailPopup::OnBeforeShow() { _eventEndedSub = CloseOnEventEnded(_deps.router, *this); }

void ZadireduJailPopup::OnShow(const ZadireduJailPopupData& data) {
    UpdateAttemptsDisplay(data.AttemptsRemaining);
    ShowInitialNonMatchingDice();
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
    const int other = random.Range(1, 6);
    ShowDice(first, other < first ? other : other + 1);
}

void ZadireduJailPopup::SetTapToRollVisible(bool visible) {
    Node& prompt = Find("resultText");
    _tapToRollTween.Stop();
    prompt.SetActive(visible);
    if (!visible) return;
    prompt.SetAlpha(0);
    _tapToRollTween =
        Tweens::Fade(prompt, 1, PromptPulseSeconds).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo).Unscaled();
}

void ZadireduJailPopup::UpdateAttemptsDisplay(int attempts) {
    Find<Label>("chancesText").SetText(Loc::Format("Zadiredu/Total3ChancesLeft", attempts));
}

void ZadireduJailPopup::ShowDice(int first, int second) {
    Find<Image>("die1").SetSprite(fmt::format("diceboard/die_{}", std::clamp(first, 1, 6)));
    Find<Image>("die2").SetSprite(fmt::format("diceboard/die_{}", std::clamp(second, 1, 6)));
}

Task<> ZadireduJailPopup::OnRollClicked() {
    const auto roll = Data().OnRoll;
    if (roll) co_await roll();
}

Task<> ZadireduJailPopup::ShowResult(JailDiceResult result, int attemptsRemaining) {
    Find<Button>("rollButton").SetInteractable(false);
    SetTapToRollVisible(false);
    Tweens::PunchRotation(Find("dice"), 18, RollClipSeconds);
    ShowDice(result.Dice1, result.Dice2);
    UpdateAttemptsDisplay(attemptsRemaining);
    co_await GetScheduler().Delay(RollClipSeconds + AfterThrowSeconds);
}

} // namespace vg
