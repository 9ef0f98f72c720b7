#pragma once

#include "base/Subscription.h"
#include "engine/tween/Tween.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <array>
#include <functional>
#include <string_view>

namespace vg {

class Router;

struct ZadireduJailPopupData {
    int AttemptsRemaining = 0;
    /// The roll button's action; the popup waits for it.
    std::function<Future<>()> OnRoll{};
    std::function<void()> OnClose{};
};

/// The jail's throws for doubles. It only shows them: its opener throws, and shows each throw here in turn.
class ZadireduJailPopup final : public PopupBase<ZadireduJailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ZadireduJail";

    /// The tumbles a die may play on a throw, each as likely as the others, drawn apart for the two dice.
    static constexpr std::array<std::string_view, 3> DiceRollClips{"tumble", "hop", "wobble"};
    /// Each throw stays on show this much longer than the first die's tumble, in game time.
    static constexpr float AfterThrowSeconds = 0.5f;
    /// The prompt to throw fades in and out over this long each way while throws wait.
    static constexpr float PromptPulseSeconds = 0.8f;

    struct Deps {
        Router& router;
    };
    ZadireduJailPopup(Node& node, Deps deps);

    /// Plays one throw with the attempts it leaves, and completes once the player has had time to read it. The roll
    /// button stays off from then on.
    Task<> ShowResult(JailDiceResult result, int attemptsRemaining);

    /// There is no close button: the close path serves the end of the event. The back key does nothing.
    void OnClosePressed() override { Answer(Data().OnClose); }

private:
    void OnBeforeShow() override;
    void OnShow(const ZadireduJailPopupData& data) override;
    void OnHide() override;
    Task<> OnRollClicked();
    void UpdateAttemptsDisplay(int attempts);
    void ShowInitialNonMatchingDice();
    /// The prompt to throw fades in and out while shown.
    void SetTapToRollVisible(bool visible);
    void ShowDice(int first, int second);
    /// Shows the face of a throw on a die; a value beyond the six faces shows the nearer end.
    void ActivateResult(std::string_view die, int diceValue);
    void HideAllResults();

    Deps _deps;
    Tween _tapToRollTween;
    Subscription _eventEndedSub;
};

} // namespace vg
