#pragma once

#include "core/enums/ButtonColorPreset.h"
#include "ui/popups/PopupBase.h"

namespace vg {

class Label;
class PopupLoader;
struct ConfirmationButtonSpriteConfig;

/// One answer that the popup offers: its words, its colour and what it does.
struct ConfirmationButton {
    std::string text;
    ButtonColorPreset color = ButtonColorPreset::Green;
    std::function<void()> onClick;

    /// The green answer that goes ahead.
    static ConfirmationButton Confirm(std::function<void()> onClick, std::string text) {
        return Custom(std::move(text), ButtonColorPreset::Green, std::move(onClick));
    }
    /// The red answer that turns it down.
    static ConfirmationButton Reject(std::function<void()> onClick, std::string text) {
        return Custom(std::move(text), ButtonColorPreset::Red, std::move(onClick));
    }
    static ConfirmationButton Custom(std::string text, ButtonColorPreset color, std::function<void()> onClick) {
        return {.text = std::move(text), .color = color, .onClick = std::move(onClick)};
    }
};

/// All texts are shown as they are given.
struct ConfirmationPopupData {
    std::string title;
    std::string description;
    /// Left to right; the popup has room for two.
    std::vector<ConfirmationButton> buttons;
    bool showCloseButton = false;
    /// Only for the close button.
    std::function<void()> onClose;

    /// A question that must be answered. An empty button text gives the usual one. It shows no close button, so
    /// `onClose` runs only when the question is closed some other way.
    static ConfirmationPopupData Confirm(std::string title, std::string description, std::function<void()> onConfirm,
                                         std::function<void()> onCancel = {}, std::function<void()> onClose = {},
                                         std::string confirmText = {}, std::string cancelText = {});
    /// A notice with one button.
    static ConfirmationPopupData Alert(std::string title, std::string description, std::function<void()> onOk = {},
                                       std::string okText = {});
};

/// The game's one question and notice box.
class ConfirmationPopup final : public PopupBase<ConfirmationPopupData> {
public:
    struct Deps {
        const ConfirmationButtonSpriteConfig& spriteConfig;
    };
    ConfirmationPopup(Node& node, Deps deps);

    /// The answer in that place runs, if there is one, and then the popup hides.
    void OnButtonPressed(int index);
    void OnClosePressed() override { Answer(Data().onClose); }
    /// Closes a question too, which the close button doesn't show for: it goes unanswered, as by the close button.
    void OnBackPressed() override { OnClosePressed(); }

private:
    void OnShow(const ConfirmationPopupData& data) override;
    /// Fills the slots from the record shown; a slot without an answer is hidden.
    void ConfigureButtons();

    Deps _deps;
    Label& _title = Find<Label>("titleText");
    Label& _description = Find<Label>("descriptionText");
};

/// Asks, and gives true once the player has confirmed and the popup has closed.
Task<bool> AskToConfirm(PopupLoader& popups, std::string title, std::string description, std::string confirmText = {},
                        std::string cancelText = {});

} // namespace vg
