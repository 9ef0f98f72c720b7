#pragma once

#include "base/tasks/Task.h"
#include "combat/components/RevivalSource.h"

namespace vg {

class Node;

/// What the run needs of the hero's view.
class IHeroPresenter {
public:
    virtual ~IHeroPresenter() = default;

    /// Builds the selected hero under `parent`, with its entity and all its starting values.
    virtual void SpawnCharacter(Node& parent) = 0;
    /// `coinBurstIndex` is 0 to 3: how many coins the fall scatters.
    virtual Task<> PlayDeathAsync(int coinBurstIndex) = 0;
    virtual Task<> PlayUndeathAsync(RevivalSource source) = 0;
    virtual void ShowTutorialTooltip() = 0;
    virtual void HideTutorialTooltip() = 0;
};

} // namespace vg
