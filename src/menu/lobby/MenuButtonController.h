#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

/// A small lobby button that opens the help bubble over itself. The bubble's words are the bubble's own; the button
/// only says where it stands. It takes the popups from the menu when tapped, so it can stand anywhere in the menu.
class MenuButtonController final : public Behaviour {
public:
    explicit MenuButtonController(Node& node);

private:
    void OnMenuButtonClicked();
};

} // namespace vg
