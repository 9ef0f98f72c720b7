/*
 * Holds the bound router in one function-local static, set by `Bind` and cleared by its guard.
 */
#include "core/messages/EventBus.h"

namespace vg {

Router*& EventBus::Bound() {
    static Router* router = nullptr;
    return router;
}

Guard EventBus::Bind(Router& router) {
    Bound() = &router;
    return Guard([&router] {
        // A later `Bind` may have put another router here, which an older guard must leave alone.
        if (Bound() == &router) Bound() = nullptr;
    });
}

} // namespace vg
