/*
 * Polls the season pass service from OnUpdate and redraws the lobby badge when its data differs
 * from what was last drawn. The last drawn data is kept in `_shown`, and ShowsAlready compares
 * against it, so an unchanged frame costs one query and a few comparisons.
 */
#include "quests/screens/SeasonPassBadgeView.h"

#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"

#include <fmt/format.h>

#include <cstdint>

namespace vg {

SeasonPassBadgeView::SeasonPassBadgeView(Node& node, SeasonPassService& seasonPass)
    : Behaviour(node),
      _seasonPass(seasonPass),
      _seasonNameText(Find<Label>("seasonNameText")),
      _levelText(Find<Label>("levelText")),
      _xpProgressText(Find<Label>("xpProgressText")),
      _xpProgressBar(Find<FillBar>("xpProgressBar")) {}

// Has to cover each value that OnUpdate draws from; a change in a field left out here would not
// reach the screen by itself.
bool SeasonPassBadgeView::ShowsAlready(const SeasonPassBadgeDisplayData& badge) const {
    return badge.DisplayIndex == _shown.DisplayIndex && badge.CurrentLevel == _shown.CurrentLevel &&
           badge.CurrentXp == _shown.CurrentXp && badge.StepEndXp == _shown.StepEndXp &&
           badge.IsPendingComplete == _shown.IsPendingComplete;
}

void SeasonPassBadgeView::OnUpdate() {
    const SeasonPassBadgeDisplayData badge = _seasonPass.GetBadgeDisplayData();
    // `_shown` starts with the lowest int in its number fields, so the first real data differs and
    // gets drawn.
    if (ShowsAlready(badge)) return;
    _shown = badge;
    _seasonNameText.SetText(badge.IsPendingComplete ? Loc::Get("SeasonPassBadge/ClaimRewards")
                                                    : Loc::Format("SeasonPassBadge/Season", badge.DisplayIndex));
    _levelText.SetText(fmt::format("{}", badge.CurrentLevel));
    const std::int64_t earned = badge.EarnedInStep();
    const std::int64_t span = badge.StepLength();
    _xpProgressText.SetText(fmt::format("{}/{}", earned, span));
    // A step that asks for nothing is as good as done.
    _xpProgressBar.SetProgress(static_cast<double>(earned), static_cast<double>(span));
    // The words may now take another number of lines, and the badge must fit them before it is seen.
    RebuildLayout(GetNode());
}

} // namespace vg
