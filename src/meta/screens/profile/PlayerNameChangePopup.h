#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vg {

class Router;
class TextInput;

/// The rules for a new name, its price, the wait before one is allowed, and what confirming does.
struct PlayerNameChangePopupData {
    std::string currentName; ///< What the field starts with; it may be empty.
    int minLength = 0;
    int maxLength = 0;
    bool isFree = false;
    int gemPrice = 0;
    int cooldownRemainingSeconds = 0;
    std::function<void(std::string name)> onConfirm{};
};

/// Takes a new name of letters and digits. Its button shows the price, or how long the player has yet to wait.
class PlayerNameChangePopup final : public PopupBase<PlayerNameChangePopupData> {
public:
    static constexpr PopupKey Key = "Popup_PlayerNameChange";

    struct Deps {
        Router& router;
    };
    PlayerNameChangePopup(Node& node, Deps deps);

    /// While it is active, a spinner takes every tap and the popup can't be closed.
    void SetInputBlockerActive(bool active);
    void OnClosePressed() override;

private:
    void OnShow(const PlayerNameChangePopupData& data) override;
    void OnUpdate() override;
    void ShowActionState(bool isFree, int gemPrice);
    void EnterCooldown(int seconds);
    void ShowCooldown();
    bool AcceptCharacter(char32_t character);
    void Submit();

    Deps _deps;
    TextInput& _nameInput;
    Node& _button = Find("changeNameButton");
    Node& _inputBlocker = Find("inputBlocker");
    bool _onCooldown = false;
    /// When the wait is over, on the unscaled real time of the frame loop.
    float _cooldownEndUnscaledTime = 0;
    int _lastDisplayedSeconds = -1;
    std::int64_t _lastInvalidCharMessageFrame = -1;
};

} // namespace vg
