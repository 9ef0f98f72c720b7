#pragma once

#include "base/container/Resolver.h"
#include "core/messages/MenuMessages.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class Canvas;
class FooterController;
class IMenuScreen;
class MenuOverlayParent;
class Router;
class ScreenBands;
struct FeatureFlagsSo;

/// Puts the menu together: header, footer, the lobby and the features' screens, of which it shows the current tab's.
class MainMenuCanvasController final : public Behaviour {
public:
    static constexpr const char* Prefab = "menu/main_menu";

    struct Deps {
        List<IMenuScreen> screens;
        const FeatureFlagsSo& flags;
        ScreenBands& bands;
        MenuOverlayParent& overlays;
        Router& router;
    };
    MainMenuCanvasController(Node& node, Deps deps);

private:
    struct FeatureScreen {
        MainMenuTab tab;
        Canvas* canvas;
    };

    void AddScreen(const IMenuScreen& screen, FooterController& footer);
    void ShowCanvas(const FooterTabChangedEvent& change);

    Node& _lobby = Find("lobby");
    std::vector<FeatureScreen> _screens;
};

} // namespace vg
