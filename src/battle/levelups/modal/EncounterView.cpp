/*
 * Ties a node's removal to the end of a guard, passing over an empty handle, and a named button's
 * taps to an action.
 */
#include "battle/levelups/modal/EncounterView.h"

#include "engine/ui/Button.h"

namespace vg {

Guard EncounterView::KeepOnScreen(Node& node) {
    return Guard([view = Handle<Node>(node)] {
        if (view) view->Destroy();
    });
}

void EncounterView::OnTap(std::string_view button, std::function<void()> action) {
    Listen(Find<Button>(button).OnClick, std::move(action));
}

} // namespace vg
