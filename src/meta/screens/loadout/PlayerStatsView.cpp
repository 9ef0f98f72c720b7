/*
 * Writes the player's total damage and health into two labels, when the view is enabled and again
 * on each change signal while it runs.
 */
#include "meta/screens/loadout/PlayerStatsView.h"

#include "engine/ui/Label.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/screens/loadout/LoadoutNotices.h"

#include <string>

namespace vg {

PlayerStatsView::PlayerStatsView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    Listen(_deps.notices.OnChanged, [this] {
        // OnEnable refreshes as well, so a change skipped here shows once the view is enabled
        // again.
        if (IsRunning()) Refresh();
    });
}

void PlayerStatsView::Refresh() {
    const PlayerStats stats = _deps.stats.GetPlayerStats();
    Find<Label>("attackText").SetText(std::to_string(stats.totalDamage));
    Find<Label>("healthText").SetText(std::to_string(stats.totalHealth));
}

} // namespace vg
