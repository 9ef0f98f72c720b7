#pragma once

#include "engine/scene/Behaviour.h"
#include "quests/rules/SeasonPassService.h"

#include <limits>

namespace vg {

class FillBar;
class Label;

/// Fills the season pass's lobby badge: the season, or a call to claim once it is over, the level being worked on and
/// how far it has come. It writes only when one of the values it shows has changed, since it is asked every frame.
class SeasonPassBadgeView final : public Behaviour {
public:
    SeasonPassBadgeView(Node& node, SeasonPassService& seasonPass);

private:
    void OnUpdate() override;
    bool ShowsAlready(const SeasonPassBadgeDisplayData& badge) const;

    SeasonPassService& _seasonPass;
    Label& _seasonNameText;
    Label& _levelText;
    Label& _xpProgressText;
    FillBar& _xpProgressBar;
    /// What it last drew; the step's start is left out, as it moves only with the level.
    SeasonPassBadgeDisplayData _shown{.DisplayIndex = std::numeric_limits<int>::min(),
                                      .CurrentLevel = std::numeric_limits<int>::min(),
                                      .CurrentXp = std::numeric_limits<int>::min(),
                                      .StepEndXp = std::numeric_limits<int>::min()};
};

} // namespace vg
