/*
 * Shows the result of one coin cave battle and hands the player's choices to the callbacks in its
 * data. OnShow sets the parts for this result and then starts the entrance; the taps read the same
 * data later. Only a win with coins gets a reward tile and, on confirming, the collecting into the
 * bag.
 */
#include "liveops/coincave/WinLoseCoinCavePopup.h"

#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "core/text/Loc.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/RewardBagView.h"

#include <fmt/format.h>

namespace vg {

// The entrance is built from both button members, so they must stay declared before it in the
// class.
WinLoseCoinCavePopup::WinLoseCoinCavePopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _confirmButton(Find<Button>("confirmButton")),
      _bag(Find("rewardBag").Add<RewardBagView>()),
      _entrance(deps.config, Find("title"), {&Find("upperContainer"), &Find("middleContainer")},
                {_confirmButton.GetNode().Parent(), _viewItemsButton.Parent()}) {
    OnTap("confirmButton", [this] { return OnConfirmPressed(); });
    OnTap("viewItemsButton", [this] { OnViewItemsPressed(); });
}

void WinLoseCoinCavePopup::OnShow(const SideModeResult& data) {
    // Work left from an earlier show is cancelled first, so that it can't go on changing the parts
    // set below.
    CancelTasks();
    _bag.Reset();
    const bool isWin = data.result == GameResult::Win;
    Find("victory").SetActive(isWin);
    Find("defeat").SetActive(!isWin);
    Find("congratsText").SetActive(isWin);
    Find("failText").SetActive(!isWin);
    Find<Label>("difficultyText").SetText(fmt::format("{}", data.difficulty));
    Find<Label>("killCountText").SetText(Loc::Format("Common/Kills", data.killCount));

    // A defeat counts as 0 coins whatever the data holds: with 50 in coinsEarned, a win shows one
    // tile and a defeat none.
    const int coins = isWin ? data.coinsEarned : 0;
    std::vector<RewardItemData> tiles;
    if (coins > 0) tiles.push_back(_deps.display.ToRewardItemData(Reward::Coin(coins)));
    ShowRewardTiles(Find("rewardTiles"), tiles);

    _confirmButton.SetInteractable(true);
    _viewItemsButton.SetActive(data.onViewObtainedItems != nullptr);
    Spawn(PlayShowAnimation());
}

Task<> WinLoseCoinCavePopup::PlayShowAnimation() {
    _entrance.Reset();
    co_await _entrance.PlayParts();
    co_await _entrance.PlayButtons();
}

Task<> WinLoseCoinCavePopup::OnConfirmPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, UIAnalytics::Button::ResultContinue);
    // Off before the wait, so that a second tap during the collecting can't call onFinish again;
    // the next OnShow turns it back on.
    _confirmButton.SetInteractable(false);
    if (Data().result == GameResult::Win && Data().coinsEarned > 0)
        co_await _bag.Collect({std::string(_bag.GetNode().Source()->Text("data-coin-icon"))}, {});
    // The popup stays where it is: leaving the battle takes it down.
    if (Data().onFinish) Data().onFinish();
}

void WinLoseCoinCavePopup::OnViewItemsPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, UIAnalytics::Button::ResultViewItems);
    if (Data().onViewObtainedItems) Data().onViewObtainedItems();
}

} // namespace vg
