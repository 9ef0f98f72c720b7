#include "meta/kit/rewards/RewardPopup.h"

#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardCollectionService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/model/rewards/CollectableUtil.h"

namespace vg {
namespace {
constexpr float ScrollSeconds = 0.35f;
}

RewardPopup::RewardPopup(Node& node, Deps deps)
    : PopupBase(node), _config(deps.config), _router(deps.router), _scroll(Find<ScrollView>("scroll")) {}

void RewardPopup::OnShow(const RewardPopupData&) {
    // Tiles here only show what came; none opens its explanation.
    for (RewardItemData& item : Data().items) item.onClick = nullptr;

    // The tiles wait out of the grid, which grows by one as each comes in.
    std::vector<Handle<Node>> tiles;
    for (RewardItemView* tile : ShowRewardTiles(_tiles, Data().items)) {
        tile->GetNode().SetActive(false);
        tiles.emplace_back(tile->GetNode());
    }
    _collectables.clear();
    for (const RewardItemData& item : Data().items)
        if (const auto collectable = CollectableUtil::FromRewardType(item.type, item.amount))
            _collectables.push_back(*collectable);
    _scroll.ScrollToStart();
    _revealed = false;
    _reveal = Reveal(tiles);
    _closeDelay = AllowClosing();
}

void RewardPopup::OnClosePressed() {
    if (!IsShowing()) return;
    if (RewardCollectionService* collection = Data().rewardCollectionService; collection && !_collectables.empty())
        collection->CollectRewards(_collectables);
    Answer(Data().onClose);
}

void RewardPopup::OnHide() {
    _reveal = {};
    _closeDelay = {};
    _tiles.DestroyChildren();
}

Task<> RewardPopup::Reveal(std::vector<Handle<Node>> tiles) {
    co_await DelayUnscaled(_config.initialDelay);
    _scroll.ScrollToStart();
    // Each full row takes the grid on to its bottom.
    const int perRow = _tiles.Get<GridLayout>().Columns();
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // A tile that something else has taken away ends the show here.
        if (!tiles[index]) co_return;
        RewardItemView& tile = tiles[index]->Get<RewardItemView>();
        tile.PrepareForAnimation(_config.startScale);
        tile.AnimateAppear(_config.appearDuration, _config.appearEase);
        _router.Publish(PlayUiSfxEvent{UiSfxId::RewardEarn});
        // On the game's clock, unlike the tiles: in a paused battle the grid waits.
        if (perRow > 0 && (index + 1) % static_cast<std::size_t>(perRow) == 0)
            Tweens::Value(_scroll.GetNode(), _scroll.NormalizedPosition(), 0, ScrollSeconds,
                          [&scroll = _scroll](float position) { scroll.SetNormalizedPosition(position); })
                .Eased(Ease::OutQuad);
        if (index + 1 < tiles.size()) co_await DelayUnscaled(_config.delayBetweenItems);
    }
    _revealed = true;
}

Task<> RewardPopup::AllowClosing() {
    Button& close = Find<Button>("closeButton");
    // Greyed while it can't be pressed yet, so that it reads as waiting rather than broken.
    PanelGroup& look = close.GetNode().GetOrAdd<PanelGroup>();
    close.SetInteractable(false);
    look.SetGreyed(true);
    co_await DelayUnscaled(_config.closeButtonDelay);
    close.SetInteractable(true);
    look.SetGreyed(false);
}

} // namespace vg
