#pragma once

#include "base/signals/Router.h"
#include "engine/scene/Behaviour.h"

namespace vg {

struct ShopNotificationChangedCommand;

/// The shop tab's red dot, lit while the shop says it has something waiting. It listens only while it runs.
class ShopNotificationButton final : public Behaviour {
public:
    struct Deps {
        Router& router;
    };
    ShopNotificationButton(Node& node, Deps deps);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(const ShopNotificationChangedCommand& command);

    Router& _router;
    Node& _notificationBadge = Find("redDot");
    Subscription _changes;
};

} // namespace vg
