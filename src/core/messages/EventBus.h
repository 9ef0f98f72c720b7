#pragma once

#include "base/Guard.h"
#include "base/signals/Router.h"

namespace vg {

/// The face of the running app's `Router`, for views and small helpers that aren't handed one. Without a router,
/// messages reach nobody.
///
///     EventBus::Publish(PlaySfxEvent{SfxId::ButtonClick});
///     Keep(EventBus::Subscribe<GameReadyCommand>(this, &ShopController::Refresh));
class EventBus final {
public:
    EventBus() = delete;

    template <class Message> static void Publish(const Message& message) {
        if (Router* router = Bound()) router->Publish(message);
    }

    /// Takes a callback, or an object and a method. Dropping the subscription unsubscribes.
    template <class Message> static Subscription Subscribe(auto... listener) {
        Router* router = Bound();
        return router ? router->Subscribe<Message>(std::move(listener)...) : Subscription();
    }

    /// Stands for `router` for as long as the guard lives.
    static Guard Bind(Router& router);

private:
    static Router*& Bound();
};

} // namespace vg
