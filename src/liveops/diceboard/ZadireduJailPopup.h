#pragma once

#include "base/Subscription.h"
#include "engine/tween/Tween.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>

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

    /// How long the dice tumble on a throw.
    static constexpr float RollClipSeconds = 0.45f;
    /// Each throw stays on show this much longer than the tumble, in game time.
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

    Deps _deps;
    Tween _tapToRollTween;
    Subscription _eventEndedSub;
};

} // namespace vg
