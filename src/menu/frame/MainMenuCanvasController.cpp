/*
 * Builds the menu's frame once, in the constructor, and afterwards only switches between tabs.
 * Each feature screen gets its own clone of a template node and a tab in the footer, and its
 * canvas is remembered under that tab. When the footer announces a new tab, ShowCanvas compares it
 * with the remembered ones.
 */
#include "menu/frame/MainMenuCanvasController.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "engine/ui/Canvas.h"
#include "menu/frame/FooterController.h"
#include "menu/frame/HeaderController.h"
#include "menu/frame/PowerDisplayer.h"
#include "menu/lobby/LobbyScreen.h"
#include "meta/screens/heroes/EvolutionController.h"
#include "meta/screens/heroes/EvolutionNotificationButton.h"
#include "ui/lobby/IMenuScreen.h"
#include "ui/lobby/MenuOverlayParent.h"
#include "ui/widgets/ScreenBands.h"

namespace vg {

MainMenuCanvasController::MainMenuCanvasController(Node& node, Deps deps) : Behaviour(node) {
    auto& footer = Find("footer").Add<FooterController>();
    Find("header").Add<HeaderController>();
    // Dialogs keep clear of the header and the tab bar while the menu shows them.
    deps.bands.Add(Find("header"));
    deps.bands.Add(Find("footer"));
    // The menu's overlays go beside the header.
    deps.overlays.Set(*Find("header").Parent());
    Find("powerBanner").Add<PowerDisplayer>();
    _lobby.Add<LobbyScreen>();

    for (const IMenuScreen* screen : deps.screens) {
        // With equipmentEnabled off, the shop and equipment screens are skipped before AddScreen,
        // so they get neither a node nor a footer tab.
        const bool needsEquipment = screen->Tab() == MainMenuTab::Shop || screen->Tab() == MainMenuTab::Equipment;
        if (needsEquipment && !deps.flags.equipmentEnabled) continue;
        // A broken screen costs the player that tab, and no more.
        RunLogged("UI", [&] { AddScreen(*screen, footer); });
    }
    Keep(deps.router.Subscribe<FooterTabChangedEvent>(this, &MainMenuCanvasController::ShowCanvas));
}

void MainMenuCanvasController::AddScreen(const IMenuScreen& screen, FooterController& footer) {
    Node& area = Find("screenTemplate").Clone(Find("screens"));
    area.SetName("screen");
    footer.AddTab(screen.Tab(), screen.Build(area));
    // Comes after Build, which fills the area, because the button is handed the
    // EvolutionController found inside it.
    if (screen.Tab() == MainMenuTab::Evolution)
        Find("evolutionTab").Add<EvolutionNotificationButton>(area.TryGetInChildren<EvolutionController>());
    // Recorded last, so a screen that throws while it is built never enters the list that
    // ShowCanvas walks.
    _screens.push_back({screen.Tab(), &area.Get<Canvas>()});
}

void MainMenuCanvasController::ShowCanvas(const FooterTabChangedEvent& change) {
    // The lobby's whole node goes on and off, while the features' nodes stay active and only their
    // canvases are switched.
    _lobby.SetActive(change.tab == MainMenuTab::Battle);
    for (const auto& [tab, canvas] : _screens) canvas->SetEnabled(tab == change.tab);
}

} // namespace vg
