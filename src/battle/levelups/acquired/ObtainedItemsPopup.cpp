/*
 * Shows the run's items and bargains in a popup that a tap on the background closes.
 * ShowObtainedItems resolves the log into entries and passes them on; OnShow fills the grid, while
 * activation and deactivation start and stop the pulsing prompt.
 */
#include "battle/levelups/acquired/ObtainedItemsPopup.h"

#include "battle/context/AcquisitionLog.h"
#include "battle/levelups/acquired/AcquiredItemsGrid.h"
#include "engine/tween/Tweens.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The prefab is named for the item list rather than for the class, and only `ShowObtainedItems` below opens it.
constexpr PopupKey ItemListPopup = "Popup_ItemList";

constexpr auto ObtainedItemsItemTap = UIAnalytics::Tap::Sent("obtained_items_item");
constexpr auto ObtainedItemsCloseTap = UIAnalytics::Tap::Quiet("obtained_items_close");

constexpr float PromptFadeSeconds = 1;
constexpr float PromptFadeDelay = 0.5f;

} // namespace

ObtainedItemsPopup::ObtainedItemsPopup(Node& node) : PopupBase(node), _grid(node.Add<AcquiredItemsGrid>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    Listen(_grid.OnItemClicked, [] { UIAnalytics::Track(UIAnalytics::Screen::InGame, ObtainedItemsItemTap); });
}

void ObtainedItemsPopup::OnActivated() {
    // The popup is kept between openings: each one starts the prompt again from full sight.
    Node& prompt = Find("tapToCloseText");
    // Stopped before the alpha is reset, so that an earlier fade can't go on changing it.
    _promptFade.Stop();
    prompt.SetAlpha(1);
    // After half a second the prompt fades out over one second, then back in, and so on. The loop
    // has no end of its own, so OnDeactivated stops it.
    _promptFade = Tweens::Fade(prompt, 0, PromptFadeSeconds)
                      .Delayed(PromptFadeDelay)
                      .Eased(Ease::InQuad)
                      .Forever(LoopMode::Yoyo)
                      .Unscaled();
}

void ObtainedItemsPopup::OnDeactivated() { _promptFade.Stop(); }

void ObtainedItemsPopup::OnShow(const ObtainedItemsPopupData& data) {
    _grid.Fill(data.entries);
    // With nothing gained there is no tile to tap, so the hint is hidden; it is set each time
    // because the popup is reused.
    Find("hintText").SetActive(!data.entries.empty());
}

void ObtainedItemsPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, ObtainedItemsCloseTap);
    Hide();
}

Task<bool> ShowObtainedItems(PopupLoader& popups, const AcquisitionLog& log, const SheetDatabase& tables) {
    return popups.ShowUntilClosed<ObtainedItemsPopup>(
        ItemListPopup, {AcquiredItemsResolver::Resolve(log.GetAcquiredEntries(), tables)});
}

} // namespace vg
