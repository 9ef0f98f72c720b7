#pragma once

namespace vg {

/// Whether the shop has something to claim or to open. Published every frame, so a badge needs no first value.
struct ShopNotificationChangedCommand {
    bool hasNotification = false;
};

/// Keep the shop's page still while the tutorial points at it.
struct DisableShopScrollCommand {};
struct EnableShopScrollCommand {};

/// The first prize of an opening has been revealed.
struct ChestAnimationCompleteCommand {};

} // namespace vg
