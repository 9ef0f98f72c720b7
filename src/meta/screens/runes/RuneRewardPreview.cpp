/*
 * Listens on the router for reward tooltip commands and, for rewards of the rune kind, runs the
 * detail handler with the item id and rune rarity; other kinds pass untouched.
 */
#include "meta/screens/runes/RuneRewardPreview.h"

#include "base/signals/Router.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/runes/RuneItemDetailHandler.h"

namespace vg {

RuneRewardPreview::RuneRewardPreview(Deps deps) : _deps(deps) {
    _tileTaps =
        _deps.router.Subscribe<ShowRewardInfoTooltipCommand>([this](const ShowRewardInfoTooltipCommand& command) {
            const Reward& reward = command.reward;
            if (reward.kind == RewardKind::Rune) _deps.details.Execute(reward.itemId, reward.runeRarity);
        });
}

} // namespace vg
