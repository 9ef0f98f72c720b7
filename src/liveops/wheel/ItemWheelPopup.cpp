/*
 * Draws the prize wheel's popup and turns taps into the callbacks of its data, which decide what a
 * tap does. OnShow sets the texts, the theme and the slots, and PlaySpin hands the landed slots to
 * the renderer, whose signals come back as one callback for a spin and another for the whole
 * batch. ShowMilestones draws the chests and records their states, by which TapChest chooses
 * between a claim and a bubble. OnHide stops the popup's own tweens and drops the chests, so each
 * opening needs a fresh ShowMilestones.
 */
#include "liveops/wheel/ItemWheelPopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerArea.h"
#include "liveops/wheel/ItemWheelRenderer.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/widgets/BubblePlacement.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float PopDuration = 0.25f;
constexpr float PopDelay = 0.1f;
constexpr float TapTextMinAlpha = 0.2f;
constexpr float TapTextMaxAlpha = 0.7f;
constexpr float TapTextFadeSeconds = 1;
constexpr float GlowSeconds = 1;
constexpr float ShakeDegrees = 5;
constexpr float ShakeSeconds = 0.3f;
// The rest between two shakes; with ShakeSeconds one round takes 2.3 seconds.
constexpr float ShakeInterval = 2;
// In the units of the chests node's size: the last chest's centre stays this far from the bar's
// end.
constexpr float ChestHalfWidth = 85;
constexpr float TooltipMargin = 24;
// The order here is the order in which the parts appear.
constexpr std::string_view PopParts[] = {"stage", "milestoneRow", "spinX1Button", "spinX10Button"};

} // namespace

ItemWheelPopup::ItemWheelPopup(Node& node)
    : PopupBase(node), _renderer(Find("stage").Add<ItemWheelRenderer>("wheelDisplay")) {
    // The handlers ask for Data() at the tap instead of capturing it, so connections made once
    // serve whichever data is being shown.
    OnTap("spinX1Button", [this] { Data().onSpin(ItemWheelSpinType::SingleSpin); });
    OnTap("spinX10Button", [this] { Data().onSpin(ItemWheelSpinType::TenSpin); });
    OnTap("getChipsButton", [this] { Data().onGetChips(); });
    OnTap("questsButton", [this] { Data().onQuests(); });
    OnTap("infoButton", [this] { Data().onInfo(); });
    OnTap("skipAnimationButton", [this] { ToggleSkip(); });
    // This skips what the renderer is playing now, while the toggle above changes _skip, which
    // PlaySpin hands over with a batch.
    OnTap("tapToContinueButton", [this] { _renderer.SkipSpinAnimation(); });
    OnTap("tooltipBackdrop", [this] { HideTooltips(); });
    Listen(Find<PointerArea>("wheelInput").OnClicked, this, &ItemWheelPopup::OnWheelClicked);
    // The test keeps a signal that comes after the popup has closed from reaching the data's
    // callbacks.
    Keep(_renderer.SpinCompleted.Subscribe(Bind([this] {
        if (IsShowing()) Data().onSpinCompleted();
    })));
    Keep(_renderer.AllSpinsCompleted.Subscribe(Bind(this, &ItemWheelPopup::OnAllSpinsShown)));
}

void ItemWheelPopup::OnShow(const ItemWheelPopupData& data) {
    _countdown.Reset();
    // From here on the popup's own flag counts: ToggleSkip flips it and reports the new value, and
    // the data is read again only at the next opening.
    _skip = data.skipAnimation;
    Find<Label>("titleText").SetText(data.title);
    if (data.theme) {
        Find<Image>("ribbonImage").SetSprite(fmt::format("ui/ribbon_{}", data.theme->ribbon));
        for (std::string_view icon : {"chipsPill/icon", "spinX1Button/currencyIcon", "spinX10Button/currencyIcon"})
            if (!data.theme->chipCurrencyIcon.empty()) Find<Image>(icon).SetSprite(data.theme->chipCurrencyIcon);
        if (!data.theme->starIcon.empty()) Find<Image>("starImage").SetSprite(data.theme->starIcon);
        _renderer.ApplyTheme(*data.theme);
    }
    RebuildLayout(GetNode());
    _renderer.SetFilming(true);
    _renderer.SetRewards(data.slots);
    _renderer.PlayIdle();
    RefreshCurrency(data.currencyAmount, data.spinCost, data.spinMultipleCost);
    Find("skipAnimationCheck").SetActive(_skip);
    ShowTapToContinue(false);
    HideTooltips();
    PopIn();
    // The player's chips come from gems, so the header with its gem count stands in front while the wheel shows.
    _header = Service<HeaderOverlay>().Open();
    OnUpdate();
}

void ItemWheelPopup::OnHide() {
    _popIn.Stop();
    _tapTextPulse.Stop();
    _renderer.SetFilming(false);
    _header.Release();
    // The chests are laid out again at the next opening.
    for (Handle<Node>& chest : _chests)
        if (chest) chest->Destroy();
    // An empty list makes the next ShowMilestones build the chests anew, and with no states left
    // TapChest turns down any index.
    _chests.clear();
    _chestStates.clear();
}

void ItemWheelPopup::PopIn() {
    // A pop-in still running would go on setting the same scales.
    _popIn.Stop();
    _popIn = Tweens::Sequence(GetNode());
    for (std::string_view name : PopParts) {
        Node& part = Find(name);
        // All parts shrink to nothing right away, before the sequence reaches them, so the later
        // ones stay hidden while they wait. Each takes 0.1 s of delay and 0.25 s of growth: the
        // second starts to grow at 0.45 s, and all four are done at 1.4 s.
        part.SetScale(0);
        _popIn = _popIn.Wait(PopDelay).Then(Tweens::Scale(part, 1.f, PopDuration).Eased(Ease::OutBack));
    }
    _popIn.Unscaled();
}

void ItemWheelPopup::OnUpdate() {
    if (IsShowing() && Data().getTimeRemaining) _countdown.Show(Find<Label>("timerText"), Data().getTimeRemaining());
}

void ItemWheelPopup::RefreshCurrency(int chips, int spinCost, int spinMultipleCost) {
    Find<Label>("chipsPill/amountText").SetText(fmt::format("{}", chips));
    Find<Label>("spinX1Button/priceText").SetText(fmt::format("{}/{}", chips, spinCost));
    Find<Label>("spinX10Button/priceText").SetText(fmt::format("{}/{}", chips, spinMultipleCost));
    // One yellow button, on the spin the chips pay for: ten when they can, else one, whose tap also offers chips.
    const bool tenIsNext = chips >= spinMultipleCost;
    // With a ten-spin cost of 10, 12 chips make the ten-spin button yellow; 7 chips, or none, make
    // the single one yellow.
    SetButtonSkin(Find("spinX1Button"), tenIsNext ? ButtonColorPreset::Blue : ButtonColorPreset::Yellow);
    SetButtonSkin(Find("spinX10Button"), tenIsNext ? ButtonColorPreset::Yellow : ButtonColorPreset::Blue);
}

void ItemWheelPopup::SetQuestNotification(bool visible) { Find("questNotificationIndicator").SetActive(visible); }

// Redraws the whole row from the given data. The chest nodes are kept while the number of steps
// stays the same, so everything that depends on a step has to be set again here, including what an
// earlier state switched on.
void ItemWheelPopup::ShowMilestones(const ItemWheelMilestoneRowData& row) {
    Find<Label>("totalSpinsText").SetText(fmt::format("{}", row.totalSpins));
    Node& chests = Find("chests");
    if (_chests.size() != row.steps.size()) {
        for (Handle<Node>& chest : _chests)
            if (chest) chest->Destroy();
        _chests.clear();
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            Node& chest = chests.Instantiate("liveops/wheel_milestone");
            chest.SetName(fmt::format("chest{}", i));
            // The index is captured by value, as the loop's counter is gone by the time of a tap.
            // It stays right for a kept chest, because chests and steps share their order.
            Listen(chest.Find<Button>("stepButton").OnClick, [this, index = static_cast<int>(i)] { TapChest(index); });
            _chests.emplace_back(chest);
        }
        _chestStates.assign(row.steps.size(), EventMilestoneState::Locked);
    }

    // The chests stand evenly along the bar, the last just inside its end.
    const float width = std::max(chests.Size().x, 1.f);
    // A bar 850 wide gives a reach of 1 - 85 / 850 = 0.9, so three chests stand at 0.3, 0.6 and
    // 0.9. The minimum width of 1 above keeps the divisor from being zero before the node has a
    // size.
    const float reach = 1 - ChestHalfWidth / width;
    std::vector<int> thresholds;
    std::vector<float> positions;
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        const ItemWheelMilestoneStepData& step = row.steps[i];
        const float share = reach * static_cast<float>(i + 1) / static_cast<float>(row.steps.size());
        thresholds.push_back(step.spinsRequired);
        positions.push_back(share);
        Node& chest = *_chests[i];
        // Shares count from the bar's left end but local positions from its middle: 0.3 of 850
        // gives x = -170.
        chest.SetLocalPosition({(share - 0.5f) * width, 0});
        chest.Find<Label>("spinsRequiredText").SetText(fmt::format("{}", step.spinsRequired));
        const bool claimed = step.state == EventMilestoneState::Claimed;
        if (Data().theme) {
            // Locked and claimable chests share a picture; the glow, the outline and the shake
            // below set them apart.
            const std::string& sprite = claimed ? Data().theme->chestIconClaimed : Data().theme->chestIconClaimable;
            if (!sprite.empty()) chest.Find<Image>("stepImage").SetSprite(sprite);
        }
        chest.Find<Button>("stepButton").SetInteractable(!claimed);
        // Each redraw closes the chest's bubble; the row's backdrop waits for its own tap.
        chest.Find("tooltipView").SetActive(false);
        Node& rewards = chest.Find("tooltipRewards");
        // The children are copied into a vector first, so that destroying one cannot disturb the
        // walk over the list.
        for (Node* child : std::vector<Node*>(rewards.Children().begin(), rewards.Children().end())) child->Destroy();
        for (const RewardItemData& reward : step.rewardDisplay)
            rewards.Instantiate("liveops/wheel_reward").GetOrAdd<RewardItemView>().Setup(reward);

        // TapChest goes by this state, so a tap always follows what was last drawn.
        _chestStates[i] = step.state;
        Node& glow = chest.Find("stepGlow");
        Node& shake = chest.Find("shake");
        // Both loops run until they are stopped, so a chest that has just been claimed would go on
        // moving. The rotation is reset because a shake cut short leaves the chest tilted.
        Tweens::Stop(glow);
        Tweens::Stop(shake);
        shake.SetRotation(0);
        const bool claimable = step.state == EventMilestoneState::Claimable;
        glow.SetActive(claimable);
        chest.Find("stepOutline").SetActive(claimable);
        if (claimable) {
            // A pulse of the glow, and a shake of the chest every few seconds, both from their start at each redraw.
            glow.SetScale(0.9f);
            glow.SetAlpha(0.3f);
            Tweens::Scale(glow, 1.1f, GlowSeconds).With(Tweens::Fade(glow, 1, GlowSeconds)).Forever(LoopMode::Yoyo);
            Tweens::Sequence(shake)
                .Then(Tweens::PunchRotation(shake, ShakeDegrees, ShakeSeconds))
                .Wait(ShakeInterval)
                .Forever();
        }
    }
    // The bar gets the very shares at which the chests were placed, so its fill meets their
    // centres.
    Find<FillBar>("progressBar").SetValue(ItemWheelMilestoneRow::Progress(thresholds, positions, row.totalSpins));
}

void ItemWheelPopup::TapChest(int stepIndex) {
    // Also covers a row that has not been drawn yet or was cleared by OnHide, when there are no
    // states.
    if (stepIndex < 0 || stepIndex >= static_cast<int>(_chestStates.size())) return;
    switch (_chestStates[static_cast<std::size_t>(stepIndex)]) {
    case EventMilestoneState::Claimable: Data().onMilestone(stepIndex); break;
    case EventMilestoneState::Locked: {
        Node& tooltip = _chests[static_cast<std::size_t>(stepIndex)]->Find("tooltipView");
        // Read before HideTooltips, which closes this bubble too. A second tap on the same chest
        // therefore closes its bubble, and a tap on another chest moves on to that one.
        const bool open = !tooltip.IsActiveSelf();
        HideTooltips();
        tooltip.SetActive(open);
        Find("tooltipBackdrop").SetActive(open);
        if (open) {
            // The last chests sit near the edge: their bubble slides in, its arrow still on the chest.
            RebuildLayout(tooltip);
            const Rect room = OutermostRect(tooltip);
            // The room is narrowed by the margin on both sides, and the parent's x tells the
            // bubble where its chest is.
            KeepBubbleInRoom(tooltip, tooltip.Parent()->WorldPosition().x,
                             {room.min + Vec2{TooltipMargin, 0}, room.max - Vec2{TooltipMargin, 0}});
        }
        break;
    }
    case EventMilestoneState::Claimed: break;
    }
}

void ItemWheelPopup::HideTooltips() {
    for (Handle<Node>& chest : _chests)
        if (chest) chest->Find("tooltipView").SetActive(false);
    Find("tooltipBackdrop").SetActive(false);
}

void ItemWheelPopup::PlaySpin(std::vector<int> slots) {
    HideTooltips();
    ShowTapToContinue(true);
    _renderer.PlaySpinVisuals(std::move(slots), _skip);
}

void ItemWheelPopup::ShowTapToContinue(bool on) {
    Find("tapToContinueButton").SetActive(on);
    Node& text = Find("tapToContinueText");
    text.SetActive(on);
    // Stopped on both paths: switching on twice leaves a single pulse, and switching off leaves
    // none running on a hidden text.
    _tapTextPulse.Stop();
    if (!on) return;
    // The pulse starts from the text's present alpha, so this sets its lower end, and it swings
    // between 0.2 and 0.7.
    text.SetAlpha(TapTextMinAlpha);
    _tapTextPulse = Tweens::Fade(text, TapTextMaxAlpha, TapTextFadeSeconds).Forever(LoopMode::Yoyo).Unscaled();
}

void ItemWheelPopup::OnAllSpinsShown() {
    // The hint goes even if the popup has closed meanwhile; only the callback depends on its
    // showing.
    ShowTapToContinue(false);
    if (IsShowing()) Data().onAllSpinsCompleted();
}

void ItemWheelPopup::ToggleSkip() {
    _skip = !_skip;
    Find("skipAnimationCheck").SetActive(_skip);
    Data().onSkipToggled(_skip);
}

void ItemWheelPopup::OnWheelClicked(const PointerEvent& event) {
    // A click outside the slots gives an empty optional. Slot 0 still passes, since the test asks
    // whether there is a value, not what it is.
    if (const std::optional<int> slot = _renderer.SlotAtScreen(event.position)) Data().onSlot(*slot, event.position);
}

} // namespace vg
