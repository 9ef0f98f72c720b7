/*
 * Builds the records for questions and notices and shows them in a popup with two button slots.
 * `OnShow` fills the slots from the record, and a tap sends its slot number to `OnButtonPressed`,
 * which answers with the callback at that index. `AskToConfirm` makes an awaitable bool of this
 * through a flag shared with the confirm callback.
 */
#include "ui/popups/ConfirmationPopup.h"

#include "config/visuals/ConfirmationButtonSpriteConfig.h"
#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

// The order matters: slot 0 shows and runs the record's first button, slot 1 its second.
constexpr std::string_view ButtonSlots[] = {"button0", "button1"};

std::string OrText(std::string text, std::string_view key) { return text.empty() ? Loc::Get(key) : std::move(text); }

// Takes both arguments by value, so that the coroutine keeps them until the popup has closed. The
// result of `showing` is dropped: if the popup never opened, the flag is still false, as after a
// cancel.
Task<bool> AnswerOnceClosed(Task<bool> showing, std::shared_ptr<bool> confirmed) {
    co_await std::move(showing);
    co_return *confirmed;
}

} // namespace

ConfirmationPopupData ConfirmationPopupData::Confirm(std::string title, std::string description,
                                                     std::function<void()> onConfirm, std::function<void()> onCancel,
                                                     std::function<void()> onClose, std::string confirmText,
                                                     std::string cancelText) {
    return {
        .title = std::move(title),
        .description = std::move(description),
        .buttons = {ConfirmationButton::Reject(std::move(onCancel), OrText(std::move(cancelText), "RuneSwap/Cancel")),
                    ConfirmationButton::Confirm(std::move(onConfirm),
                                                OrText(std::move(confirmText), "Common/Confirm"))},
        .showCloseButton = false,
        .onClose = std::move(onClose)};
}

ConfirmationPopupData ConfirmationPopupData::Alert(std::string title, std::string description,
                                                   std::function<void()> onOk, std::string okText) {
    return {.title = std::move(title),
            .description = std::move(description),
            .buttons = {ConfirmationButton::Confirm(std::move(onOk), OrText(std::move(okText), "Confirmation/OK"))},
            .showCloseButton = true};
}

ConfirmationPopup::ConfirmationPopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    // Both slots are bound once, whatever later records hold. Each handler copies its slot number,
    // as the loop variable is gone by the time of a tap.
    for (std::size_t slot = 0; slot < std::size(ButtonSlots); ++slot)
        OnTap(ButtonSlots[slot], [this, slot] { OnButtonPressed(static_cast<int>(slot)); });
}

void ConfirmationPopup::OnButtonPressed(int index) {
    const std::vector<ConfirmationButton>& buttons = Data().buttons;
    // An index without a button, such as 1 for an `Alert`, gives an empty callback, so the popup
    // closes with nothing run.
    Answer(index >= 0 && index < std::ssize(buttons) ? buttons[static_cast<std::size_t>(index)].onClick : nullptr);
}

void ConfirmationPopup::OnShow(const ConfirmationPopupData& data) {
    _title.SetText(data.title);
    _description.SetText(data.description);
    Find("closeButton").SetActive(data.showCloseButton);
    ConfigureButtons();
}

void ConfirmationPopup::ConfigureButtons() {
    const std::vector<ConfirmationButton>& buttons = Data().buttons;
    for (std::size_t slot = 0; slot < std::size(ButtonSlots); ++slot) {
        Node& button = Find(ButtonSlots[slot]);
        button.SetActive(slot < buttons.size());
        // A hidden slot has no entry in `buttons`, so reading on would go past the end.
        if (!button.IsActiveSelf()) continue;
        button.Find<Label>("label").SetText(buttons[slot].text);
        button.Get<Image>().SetSprite(_deps.spriteConfig.GetSprite(buttons[slot].color));
    }
}

Task<bool> AskToConfirm(PopupLoader& popups, std::string title, std::string description, std::string confirmText,
                        std::string cancelText) {
    // Shared, because the callback lives in the popup's record while the coroutine reads the flag
    // later. Only the confirm button sets it; cancel and back leave it false.
    const auto confirmed = std::make_shared<bool>(false);
    auto question = ConfirmationPopupData::Confirm(
        std::move(title), std::move(description), [confirmed] { *confirmed = true; }, {}, {}, std::move(confirmText),
        std::move(cancelText));
    return AnswerOnceClosed(
        popups.ShowUntilClosed<ConfirmationPopup>(PopupKeys::ConfirmationPopup, std::move(question)), confirmed);
}

} // namespace vg
