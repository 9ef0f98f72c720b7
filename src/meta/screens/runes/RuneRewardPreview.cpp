#include "meta/screens/runes/RuneRewardPreview.h"

#include "base/signals/Router.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

RuneRewardPreview::RuneRewardPreview(Deps deps) : _deps(deps) {
    _tileTaps =
        _deps.router.Subscribe<ShowRewardInfoTooltipCommand>([this](const ShowRewardInfoTooltipCommand& command) {
            const Reward& reward = command.reward;
            if (reward.kind != RewardKind::Rune || !_deps.describer.Rune(reward.itemId, reward.runeRarity)) return;
            _deps.popups.Show<RuneItemDetailPopup>(
                {.preview = RunePreview{.runeId = reward.itemId, .rarity = reward.runeRarity}});
        });
}

} // namespace vg
