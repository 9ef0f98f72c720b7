#include "liveops/diceboard/ZadireduJailPopup.h"

#include "base/Guard.h"
#include "base/math/Random.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

ZadireduJailPopup::ZadireduJailPopup(Node& node) : PopupBase(node) {
    OnTap("rollButton", [this] { return ThrowAll(); });
}

void ZadireduJailPopup::OnShow(const ZadireduJailPopupData& data) {
    _throwing = false;
    ShowAttempts(data.attemptsRemaining);
    // Before the first throw the dice show two faces that differ, so that nothing looks won yet.
    auto& random = Service<CosmeticRandom>();
    const int first = random.Range(1, 7);
    const int other = random.Range(1, 6);
    ShowDice(first, other < first ? other : other + 1);
    Find<Label>("resultText").SetText(Loc::Get("Zadiredu/RollDoublesToWin"));
    Find<Button>("rollButton").SetInteractable(data.attemptsRemaining > 0);
    Find("resultText").SetActive(data.attemptsRemaining > 0);
    PulsePrompt(data.attemptsRemaining > 0);
}

void ZadireduJailPopup::PulsePrompt(bool pulsing) {
    Node& prompt = Find("resultText");
    _promptPulse.Stop();
    prompt.SetAlpha(pulsing ? 0 : 1);
    if (pulsing)
        _promptPulse =
            Tweens::Fade(prompt, 1, PromptPulseSeconds).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo).Unscaled();
}

void ZadireduJailPopup::ShowAttempts(int attempts) {
    Find<Label>("chancesText").SetText(Loc::Format("Zadiredu/Total3ChancesLeft", std::max(attempts, 0)));
}

void ZadireduJailPopup::ShowDice(int first, int second) {
    Find<Image>("die1").SetSprite(fmt::format("diceboard/die_{}", std::clamp(first, 1, 6)));
    Find<Image>("die2").SetSprite(fmt::format("diceboard/die_{}", std::clamp(second, 1, 6)));
}

Task<> ZadireduJailPopup::ThrowAll() {
    if (_throwing) co_return;
    const Guard throwing = Guard::Raise(_throwing);
    // Once thrown, the dice speak for themselves: the button stays off and the prompt is gone.
    Find<Button>("rollButton").SetInteractable(false);
    PulsePrompt(false);
    Find("resultText").SetActive(false);
    for (;;) {
        const std::optional<JailDiceResult> result = Data().onRoll ? Data().onRoll() : std::nullopt;
        if (!result || result->Dice1 == 0) break;
        co_await Tweens::PunchRotation(Find("dice"), 18, ThrowSeconds / 2).Unscaled();
        ShowDice(result->Dice1, result->Dice2);
        const int left = Data().attemptsRemaining = result->Matched ? 0 : Data().attemptsRemaining - 1;
        ShowAttempts(left);
        co_await GetScheduler().DelayUnscaled(ThrowSeconds);
        if (result->Matched || left <= 0) break;
    }
    Hide();
}

} // namespace vg
