/*
 * Answers whether a handler may react and whether a screen point falls on it, the first by asking
 * the groups above it.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScreenSpace.h"

#include <algorithm>

namespace vg {

bool PointerHandler::IsInteractable() const {
    return _interactable && !AnyGroup(GetNode(), &PanelGroup::IsInteractable, false);
}

bool PointerHandler::Covers(Vec2 screenPoint) const {
    const auto local = ScreenToLocal(GetNode(), screenPoint);
    return local && TapRect().Contains(*local);
}

bool TakesPointerAt(const Node& node, Vec2 screenPoint) {
    return std::ranges::any_of(node.Behaviours(), [screenPoint](const Behaviour* behaviour) {
        // Interactability is left out on purpose of the test: a switched-off control still takes
        // the pointer and so swallows the tap.
        const auto* handler = dynamic_cast<const PointerHandler*>(behaviour);
        return handler && handler->IsRunning() && handler->Covers(screenPoint);
    });
}

} // namespace vg
