/*
 * Shows the result of a run and hands the run back when the player confirms. OnShow first stops
 * what an earlier showing left running, then fills in the chest, piggy bank, texts and reward
 * tiles, and only then fits the layout to them. The show animation brings in the parts, opens the
 * chest, runs the piggy bank and ends with the buttons, each step waiting for the awaited one
 * before it. Confirming collects the reward icons into the bag before it calls `onFinish`.
 */
#include "battle/presentation/popups/WinLosePopup.h"

#include "battle/presentation/popups/PiggyBankBannerView.h"
#include "config/visuals/WinLosePopupAnimationConfig.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/GridWell.h"
#include "ui/widgets/RewardBagView.h"

#include <fmt/format.h>

namespace vg {

RewardChestView::RewardChestView(Node& node) : Behaviour(node), _animator(node.Get<Animator>()) {}

void RewardChestView::Show(const ChapterRewards& rewards) {
    // The order matters: grades run from lowest to highest, and the loop below takes the picture
    // of the first one that has a chest.
    const std::pair<int, std::string_view> grades[] = {{rewards.normalChestsCollected, "data-normal"},
                                                       {rewards.goodChestsCollected, "data-good"},
                                                       {rewards.rareChestsCollected, "data-rare"},
                                                       {rewards.epicChestsCollected, "data-epic"}};
    int total = 0;
    for (const auto& [count, attribute] : grades) {
        // A total of 0 means that no lower grade had any chests, so the pictures are set at most
        // once. With 0 normal, 2 good and 1 epic, the good pictures are chosen and the label reads
        // x3.
        if (total == 0 && count > 0)
            for (Node* picture : {&Find("closed"), &Find("open")})
                picture->Get<Image>().SetSprite(picture->Source()->Text(attribute));
        total += count;
    }
    Find<Label>("chestCountText").SetText(fmt::format("x{}", total));
    _animator.Stop();
    GetNode().SetActive(total > 0);
}

void RewardChestView::Open() { _animator.Play("Victory_Chest_open_anim"); }

WinLosePopup::WinLosePopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _confirmButton(Find<Button>("confirmButton")),
      _chest(Find("chest").Add<RewardChestView>()),
      _bag(Find("rewardBag").Add<RewardBagView>()),
      // The buttons grow on nodes of their own, so that a press in mid-growth can't catch them at the wrong size.
      _entrance(deps.config, _title, {&_upperContainer, &_middleContainer},
                {_confirmButton.GetNode().Parent(), _viewItemsButton.Parent()}),
      _piggyBanner(Find("piggyBankBanner").Add<PiggyBankBannerView>()) {
    OnTap("confirmButton", [this] { return OnConfirmPressed(); });
    OnTap("viewItemsButton", [this] { OnViewItemsPressed(); });
}

void WinLosePopup::OnShow(const WinLosePopupData& data) {
    // A show animation from an earlier showing may still be waiting for the piggy bank, and would
    // bring the buttons in too early during this one.
    CancelTasks();
    Tweens::StopInside(Find("result"));
    _bag.Reset();
    _chest.Show(data.rewards);
    _piggyBanner.Preset(data.piggyBank);
    Find("victory").SetActive(data.result == GameResult::Win);
    // Any result other than Win counts as a defeat, so exactly one of the two nodes is active.
    Find("defeat").SetActive(data.result != GameResult::Win);
    // OnConfirmPressed switches the button off and leaves it so; a popup that is shown again needs
    // it back.
    _confirmButton.SetInteractable(true);
    _viewItemsButton.SetActive(data.onViewObtainedItems != nullptr);
    UpdateStats(data);
    InstantiateRewardViews(data);
    // Comes after the chest, the piggy bank and the tiles are set up, because it measures the
    // active children of the middle column at their final sizes.
    CloseUpAroundMiddle();
    Spawn(PlayShowAnimation());
}

void WinLosePopup::UpdateStats(const WinLosePopupData& data) {
    Find<Label>("chapterText").SetText(Loc::Format("Chapter/Title", data.chapterNumber));
    Find<Label>("waveText").SetText(Loc::Format("WinLose/Wave", data.waveNumber));
    Find<Label>("killCountText").SetText(Loc::Format("Common/Kills", data.killCount));
    Find("newRecord").SetActive(data.isNewRecord);
}

void WinLosePopup::InstantiateRewardViews(const WinLosePopupData& data) {
    std::vector<Reward> rewards;
    // Amounts of zero get no tile. Coins and XP lead, followed by the chest rewards in their given
    // order: 120 coins, no XP and 3 chest rewards make 4 tiles, and the well is fitted to that
    // count.
    if (data.rewards.coinsEarned > 0) rewards.push_back(Reward::Coin(data.rewards.coinsEarned));
    if (data.rewards.xpEarned > 0) rewards.push_back(Reward::Xp(data.rewards.xpEarned));
    rewards.insert(rewards.end(), data.chestRewards.begin(), data.chestRewards.end());
    ShowRewardTiles(Find("rewardTiles"), _deps.display.ToRewardItemDataList(rewards));
    FitWellToRows(Find("rewardWell"), Find("rewardTiles"), rewards.size());
}

// The middle column keeps room for a chest, two rows of rewards and the piggy bank. What it doesn't need beyond its
// `data-keep-free` is taken out of the bands above and below it: the title and the statistics come down and the
// buttons come up, so that a run without chests reads as one block rather than leaving a band empty.
void WinLosePopup::CloseUpAroundMiddle() {
    // The tiles and the well have just changed, so the layout is rebuilt before any size is read
    // from it.
    RebuildLayout(_middleContainer);
    const PrefabElement& column = *_middleContainer.Source();
    const auto children = _middleContainer.ActiveChildren();
    // Three children have two gaps between them. Taking the maximum before subtracting keeps an
    // empty column at 0 gaps, where the unsigned 0 - 1 would wrap round to a huge number.
    float content = column.Float("gap") * static_cast<float>(std::max<size_t>(1, children.size()) - 1);
    for (const Node* child : children) content += child->Size().y;
    const float spare = _middleContainer.Size().y - content - column.Float("data-keep-free");
    // Each side gives up half. With a column 800 high, 500 of content and 100 to keep free, 200 is
    // spare, so the title moves by -100 and the buttons by +100. Content that is too tall gives a
    // negative spare, which becomes 0 and leaves the parts at their prefab heights.
    const float shift = std::max(0.f, spare / 2);

    // Starts from the prefab's `y`, not from the current position, so that shifts don't add up
    // over several showings.
    const auto place = [](Node& part, float by) { part.SetPosition({0, part.Source()->Float("y") + by}); };
    for (Node* part : {&_title, _upperContainer.Parent()}) place(*part, -shift);
    for (Node* part : {_confirmButton.GetNode().Parent(), _viewItemsButton.Parent()}) place(*part, shift);
}

Task<> WinLosePopup::PlayShowAnimation() {
    _entrance.Reset();
    co_await _entrance.PlayParts();
    _chest.Open();
    // The buttons come once the piggy bank has counted up and its last gem has landed.
    co_await _piggyBanner.Animate(Data().piggyBank, Data().killCount);
    co_await _entrance.PlayButtons();
}

Task<> WinLosePopup::OnConfirmPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, UIAnalytics::Button::ResultContinue);
    // Switched off before the wait on the bag, so a second tap can't start another collection and
    // call `onFinish` twice.
    _confirmButton.SetInteractable(false);

    const PrefabElement& icons = *_bag.GetNode().Source();
    std::vector<std::string> currencies;
    if (Data().rewards.coinsEarned > 0) currencies.emplace_back(icons.Text("data-coin-icon"));
    if (Data().rewards.xpEarned > 0) currencies.emplace_back(icons.Text("data-xp-icon"));
    std::vector<std::string> scrolls;
    // Among the chest rewards only scrolls go into the bag. Each scroll reward adds one icon, so
    // two for the same equipment type give the same icon twice.
    for (const Reward& reward : Data().chestRewards)
        if (reward.kind == RewardKind::Scroll)
            scrolls.emplace_back(_deps.equipmentVisualConfig.GetScrollIcon(reward.equipmentType));

    co_await _bag.Collect(std::move(currencies), std::move(scrolls));
    // The popup stays where it is: leaving the battle takes it down.
    if (Data().onFinish) Data().onFinish();
}

void WinLosePopup::OnViewItemsPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::InGame, UIAnalytics::Button::ResultViewItems);
    if (Data().onViewObtainedItems) Data().onViewObtainedItems();
}

} // namespace vg
