/*
 * Turns each tap on the node's button into one analytics event and then the tooltip popup, which
 * is handed the node's world position as it is at that tap.
 */
#include "menu/lobby/MenuButtonController.h"

#include "engine/ui/Button.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/TooltipPopup.h"

namespace vg {

MenuButtonController::MenuButtonController(Node& node) : Behaviour(node) {
    Listen(node.Get<Button>().OnClick, this, &MenuButtonController::OnMenuButtonClicked);
}

void MenuButtonController::OnMenuButtonClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::Tooltip);
    Service<PopupLoader>().Show<TooltipPopup>(PopupKeys::TooltipPopup, {GetNode().WorldPosition()});
}

} // namespace vg
