/*
 * Mirrors the shop's notification commands in a badge node, holding its router subscription only
 * between OnEnable and OnDisable.
 */
#include "menu/frame/ShopNotificationButton.h"

#include "core/messages/ShopMessages.h"

namespace vg {

ShopNotificationButton::ShopNotificationButton(Node& node, Deps deps) : Behaviour(node), _router(deps.router) {}

void ShopNotificationButton::OnEnable() {
    _changes = _router.Subscribe<ShopNotificationChangedCommand>(this, &ShopNotificationButton::OnChanged);
}

void ShopNotificationButton::OnDisable() { _changes.Reset(); }

void ShopNotificationButton::OnChanged(const ShopNotificationChangedCommand& command) {
    // A command that repeats the current state leaves the node untouched.
    if (_notificationBadge.IsActiveSelf() != command.hasNotification)
        _notificationBadge.SetActive(command.hasNotification);
}

} // namespace vg
