#pragma once

#include "engine/tween/Tween.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>

namespace vg {

struct ZadireduJailPopupData {
    int attemptsRemaining = 0;
    /// One throw; nothing once the board that asked is gone.
    std::function<std::optional<JailDiceResult>()> onRoll{};
};

/// The jail's three throws for doubles. One tap throws them all in turn, until a double or the last.
class ZadireduJailPopup final : public PopupBase<ZadireduJailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_ZadireduJail";

    static constexpr float ThrowSeconds = 0.9f;
    /// The prompt to throw fades in and out over this long each way while throws wait.
    static constexpr float PromptPulseSeconds = 0.8f;

    explicit ZadireduJailPopup(Node& node);

private:
    void OnShow(const ZadireduJailPopupData& data) override;
    /// The prompt's fading stops with the popup, rather than running on out of sight.
    void OnHide() override { _promptPulse.Stop(); }
    /// With no close button, the back key leaves the throws for later; once thrown, they play out.
    void OnBackPressed() override {
        if (IsShowing() && !_throwing) OnClosePressed();
    }
    Task<> ThrowAll();
    void ShowAttempts(int attempts);
    /// The prompt to throw fades in and out while throws wait, and holds still otherwise.
    void PulsePrompt(bool pulsing);
    void ShowDice(int first, int second);

    bool _throwing = false;
    Tween _promptPulse;
};

} // namespace vg
