/*
 * Asks which way a magic move should go and hands the choice to the callback in the popup's data.
 * One table of buttons drives both the wiring in the constructor and the greying at each show, and
 * Choose checks the direction again before it answers.
 */
#include "liveops/trail/TreasureHuntMagicMovePopup.h"

#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "liveops/trail/TreasureHuntMessages.h"
#include "liveops/trail/TreasureHuntThemes.h"

#include <algorithm>

namespace vg {
namespace {

// A direction added here gets its tap and its greying together, but the popup's layout needs a
// button of that name.
constexpr std::pair<MoveDirection, std::string_view> Buttons[] = {
    {MoveDirection::Up, "upButton"},
    {MoveDirection::Right, "rightButton"},
    {MoveDirection::Down, "downButton"},
};

} // namespace

TreasureHuntMagicMovePopup::TreasureHuntMagicMovePopup(Node& node, Deps deps) : PopupBase(node), _deps(deps) {
    for (const auto& [direction, button] : Buttons) OnTap(button, [this, direction] { Choose(direction); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

// Subscribed at each show and dropped in OnHide, so a hidden popup doesn't react to the event's
// end.
void TreasureHuntMagicMovePopup::OnBeforeShow() { _eventEndedSub = CloseOnTrailEnded(_deps.router, *this); }

void TreasureHuntMagicMovePopup::OnShow(const TreasureHuntMagicMovePopupData& data) {
    Find<Label>("titleText").SetText(TreasureHuntThemedText(data.ThemeKey, "MagicMoveTitle"));
    for (const auto& [direction, button] : Buttons) {
        // With Up and Right in the list, only downButton is greyed. Greying doesn't replace the
        // check in Choose, because a greyed button still takes taps.
        const bool open = std::ranges::find(data.ValidDirections, direction) != data.ValidDirections.end();
        Find<Button>(button).SetGreyed(!open);
    }
}

void TreasureHuntMagicMovePopup::Choose(MoveDirection direction) {
    // A covered way stays offered, greyed, and says why it can't be taken.
    if (std::ranges::find(Data().ValidDirections, direction) == Data().ValidDirections.end())
        return EventBus::Publish(ShowGlobalInfoCommand{Loc::Get("TreasureHunt/CanTMoveInThis")});
    // Whoever shows the popup must set onDirectionSelected: calling an empty std::function throws.
    Answer([this, direction] { Data().onDirectionSelected(direction); });
}

} // namespace vg
