#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/RewardItemData.h"

#include <span>

namespace vg {

class ItemCard;

/// The game's one reward tile, on the kit's `<reward-tile>`.
///
///     node.GetOrAdd<RewardItemView>().Setup(_deps.display.ToRewardItemData(reward));
class RewardItemView final : public Behaviour {
public:
    enum class State { Plain, Claimable, Claimed, Locked };

    explicit RewardItemView(Node& node);

    void Setup(const RewardItemData& data, State state = State::Plain);

    /// Makes the tile large and invisible, and shows it; it keeps its place in a layout.
    void PrepareForAnimation(float startScale);
    /// Drops it into place, on real time.
    Tween AnimateAppear(float duration, Ease ease);
    /// Sizes the picture alone, the same on every axis.
    void SetIconScale(float scale);

private:
    ItemCard& _card;
    std::function<void(Vec2)> _onClick;
};

/// Replaces the children of `container` with one tile for each item, and returns the tiles.
std::vector<RewardItemView*> ShowRewardTiles(Node& container, std::span<const RewardItemData> items,
                                             RewardItemView::State state = RewardItemView::State::Plain);

} // namespace vg
