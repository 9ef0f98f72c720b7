/*
 * Fills a reward tile from its data, passes taps on to the action in that data, and animates the
 * tile's entrance. Setup can be called again on the same tile, and each call replaces the action
 * and the state marks.
 */
#include "meta/kit/rewards/RewardItemView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/visuals/ItemCard.h"

namespace vg {

RewardItemView::RewardItemView(Node& node) : Behaviour(node), _card(node.GetOrAdd<ItemCard>()) {
    Listen(node.GetOrAdd<Button>().OnClick, [this] {
        // Measured at the tap, so a tile that has been scrolled or laid out anew reports where it
        // is now.
        const Rect tile = ScreenRect(GetNode());
        if (_onClick) _onClick({tile.Center().x, tile.max.y});
    });
}

void RewardItemView::Setup(const RewardItemData& data, State state) {
    _card.Show(data.face);
    // An amount of 1 is set only when the data counts singles; 2 and above always is.
    if (data.countsSingle || data.amount > 1) _card.SetAmount(data.amount);

    _onClick = data.onClick;
    // Without an action the tile lets taps through.
    GetNode().GetOrAdd<PanelGroup>().SetBlocksTaps(_onClick != nullptr);

    // At most one mark is on, and Plain turns off all three.
    Find("tileClaimable").SetActive(state == State::Claimable);
    Find("tileClaimed").SetActive(state == State::Claimed);
    Find("tileLocked").SetActive(state == State::Locked);
}

void RewardItemView::PrepareForAnimation(float startScale) {
    GetNode().SetScale(startScale);
    GetNode().SetAlpha(0);
    GetNode().SetActive(true);
}

Tween RewardItemView::AnimateAppear(float duration, Ease ease) {
    // Scale and fade run together from whatever the node has now, so PrepareForAnimation has to
    // come first.
    return Tweens::Scale(GetNode(), 1.f, duration)
        .Eased(ease)
        .With(Tweens::Fade(GetNode(), 1, duration).Eased(ease))
        .Unscaled();
}

void RewardItemView::SetIconScale(float scale) { Find("cardIcon").SetScale(scale); }

std::vector<RewardItemView*> ShowRewardTiles(Node& container, std::span<const RewardItemData> items,
                                             RewardItemView::State state) {
    // Pointers returned by an earlier call for this container must not be used after this.
    container.DestroyChildren();
    std::vector<RewardItemView*> tiles;
    for (const RewardItemData& item : items) {
        tiles.push_back(&container.Instantiate("kit/reward-tile").Add<RewardItemView>());
        tiles.back()->Setup(item, state);
    }
    return tiles;
}

} // namespace vg
