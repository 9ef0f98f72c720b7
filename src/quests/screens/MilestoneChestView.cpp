/*
 * Draws a milestone chest with its tooltip, and coordinates the tooltips of a row through a shared
 * backdrop. New data or a new state ends in Draw, which resets the visuals and animations before
 * building the current look. A tap goes through HandleClick, which claims, explains the gear or
 * toggles the tooltip. The chest signals both an opening tooltip and an action, and the backdrop
 * listens to those signals to close tooltips and to raise or drop the chests.
 */
#include "quests/screens/MilestoneChestView.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/BubblePlacement.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float TooltipTileSize = 170;
constexpr float RoomMargin = 24;

// Locked leaves the switch and shares the final return, so a value outside the three cases would
// also be drawn as locked.
RewardItemView::State TileState(MilestoneChestState state) {
    switch (state) {
    case ClaimState::Claimable: return RewardItemView::State::Claimable;
    case ClaimState::Claimed: return RewardItemView::State::Claimed;
    case ClaimState::Locked: break;
    }
    return RewardItemView::State::Locked;
}

} // namespace

ChestTooltipView::ChestTooltipView(Node& node) : Behaviour(node) { node.SetActive(false); }

void ChestTooltipView::Setup(const std::vector<RewardItemData>& rewards) {
    // Each tile explains its reward when tapped, as reward tiles do everywhere.
    for (RewardItemView* tile : ShowRewardTiles(Find("tooltipContent"), rewards))
        tile->GetNode().SetSize({TooltipTileSize, TooltipTileSize});
}

void ChestTooltipView::Toggle() {
    if (IsShown())
        Hide();
    else
        Show();
}

void ChestTooltipView::Show() {
    // Must come before SetActive(true): the backdrop answers this signal by hiding every watched
    // tooltip, this one included, so a bubble shown earlier would be closed again at once.
    OnTooltipOpened.Emit();
    Node& bubble = GetNode();
    bubble.SetActive(true);
    // The layout is brought up to date first, because the placement below works with the bubble's
    // rectangle.
    RebuildLayout(bubble);
    const Rect room = OutermostRect(bubble);
    // The bubble aims at its parent's x and is kept within the outermost rectangle less the margin
    // on both sides: a room from 0 to 1080 allows 24 to 1056.
    KeepBubbleInRoom(bubble, bubble.Parent()->WorldPosition().x,
                     {room.min + Vec2{RoomMargin, 0}, room.max - Vec2{RoomMargin, 0}});
}

MilestoneChestView::MilestoneChestView(Node& node, ChestMotion motion)
    : Behaviour(node), _tooltip(Find("tooltip").Add<ChestTooltipView>()), _motion(motion) {
    Listen(node.Get<Button>().OnClick, this, &MilestoneChestView::HandleClick);
    // Passes the tooltip's signal on, so that the backdrop needs to know only the chest.
    Listen(_tooltip.OnTooltipOpened, [this] { OnTooltipOpened.Emit(); });
}

void MilestoneChestView::Refresh(MilestoneChestViewData data) {
    _data = std::move(data);
    Find<Label>("dayRequirementText").SetText(fmt::format("{}", _data.VisitedDaysRequired));
    _tooltip.Setup(_data.RewardDisplay);
    Draw();
}

// Changes the state alone and keeps the reward tiles already set up; Refresh is the call that
// replaces them.
void MilestoneChestView::UpdateState(MilestoneChestState state) {
    _data.State = state;
    Draw();
}

// Runs again on every enable, since OnDisable stops the tweens and they have to be started anew.
// Each call also closes the tooltip. Gear and the three chest pictures exclude each other: with
// gear shown, all three pictures are off.
void MilestoneChestView::Draw() {
    const MilestoneChestState state = _data.State;
    const bool showsGear = _data.ShowsEquipment && !_data.RewardDisplay.empty();
    _tooltip.Hide();
    GetNode().Get<Button>().SetInteractable(state != ClaimState::Claimed);
    Find("closedChest").SetActive(!showsGear && state == ClaimState::Locked);
    Find("claimableChest").SetActive(!showsGear && state == ClaimState::Claimable);
    Find("openChest").SetActive(!showsGear && state == ClaimState::Claimed);
    // Stops the old tweens before any new ones start, so repeated draws do not stack endless loops
    // on one node.
    StopAnimations();
    if (!showsGear && state == ClaimState::Claimable) {
        Glow(Find("chestGlow"));
        Node& shake = Find("shake");
        // With the default motion a shake of 0.3 seconds and a wait of 2 repeat every 2.3 seconds.
        Tweens::Sequence(shake)
            .Then(Tweens::PunchRotation(shake, _motion.shakeDegrees, _motion.shakeSeconds))
            .Wait(_motion.shakeInterval)
            .Forever();
    }
    Node& gear = Find("equipmentFace");
    gear.SetActive(showsGear);
    if (!showsGear) return;
    RewardItemData piece = _data.RewardDisplay.front();
    // The tile gets a copy without a handler, while _data keeps the original for HandleClick to
    // call.
    piece.onClick = nullptr;
    Node& place = gear.Find("equipmentTile");
    for (RewardItemView* tile : ShowRewardTiles(place, std::span(&piece, 1), TileState(state)))
        tile->GetNode().SetSize(place.Size());
    Node& gearGlow = gear.Find("equipmentGlow");
    gearGlow.SetActive(state == ClaimState::Claimable);
    if (state == ClaimState::Claimable) Glow(gearGlow);
}

void MilestoneChestView::Glow(Node& glow) const {
    // Both start values are set first, because an earlier pulse may have been stopped anywhere
    // along its way. With the defaults, scale goes from 0.9 to 1.1 and alpha from 0.3 to 1 in one
    // second, then back in another.
    glow.SetScale(_motion.glowMinScale);
    glow.SetAlpha(_motion.glowMinAlpha);
    // A steady pulse: both grow at an even pace and shrink back the same way.
    Tweens::Scale(glow, _motion.glowMaxScale, _motion.glowSeconds)
        .Eased(Ease::Linear)
        .With(Tweens::Fade(glow, _motion.glowMaxAlpha, _motion.glowSeconds).Eased(Ease::Linear))
        .Forever(LoopMode::Yoyo);
}

void MilestoneChestView::StopAnimations() {
    Node& shake = Find("shake");
    Tweens::Stop(Find("chestGlow"));
    Tweens::Stop(Find("equipmentFace/equipmentGlow"));
    Tweens::Stop(shake);
    // A shake stopped midway would leave the chest tilted.
    shake.SetRotation(0);
}

void MilestoneChestView::HandleClick() {
    switch (_data.State) {
    case ClaimState::Claimable:
        OnActed.Emit();
        if (_data.OnClaimRequested) _data.OnClaimRequested(_data.VisitedDaysRequired);
        break;
    case ClaimState::Locked:
        if (_data.ShowsEquipment && !_data.RewardDisplay.empty() && _data.RewardDisplay.front().onClick) {
            OnActed.Emit();
            const Rect place = GetNode().WorldRect();
            // Hands over the middle of the rectangle's max.y edge: x from 100 to 300 and y from 50
            // to 250 give (200, 250).
            _data.RewardDisplay.front().onClick({place.Center().x, place.max.y});
        } else {
            // Also the way for gear whose reward has no handler of its own.
            _tooltip.Toggle();
        }
        break;
    case ClaimState::Claimed: break;
    }
}

ChestTooltipBackdrop::ChestTooltipBackdrop(Node& node) : Behaviour(node) {
    node.SetActive(false);
    Listen(node.Get<Button>().OnClick, this, &ChestTooltipBackdrop::HideAllTooltips);
}

void ChestTooltipBackdrop::Watch(MilestoneChestView& chest) {
    // Only the address is kept, so a watched chest has to live as long as the backdrop uses it.
    _chests.push_back(&chest);
    // A canvas of its own, drawn with the popup until the backdrop lifts it.
    chest.GetNode().GetOrAdd<Canvas>();
    Listen(chest.OnTooltipOpened, [this] {
        // Leaves the backdrop node alone while one tooltip replaces another; Show then brings it
        // up if it was down.
        HideAllTooltipsExternal();
        Show();
    });
    Listen(chest.OnActed, this, &ChestTooltipBackdrop::HideAllTooltips);
}

void ChestTooltipBackdrop::Show() {
    GetNode().SetActive(true);
    // A filled list means the chests are already lifted, so moving from one tooltip to another
    // does not lift them twice.
    if (!_chestsAbove.empty()) return;
    // Only while the backdrop is up: at other times a popup opened over this one must cover the chests.
    const int above = GetNode().Get<Canvas>().SortOrder().value_or(0) + 1;
    // With the backdrop at sort order 10 the chests go to 11; without an order of its own it
    // counts as 0 and they go to 1.
    for (MilestoneChestView* chest : _chests) _chestsAbove.push_back(LiftToSortOrder(chest->GetNode(), above));
}

void ChestTooltipBackdrop::HideAllTooltips() {
    HideAllTooltipsExternal();
    GetNode().SetActive(false);
    // Dropping the guards ends the lift, and the empty list lets the next Show lift the chests
    // again.
    _chestsAbove.clear();
}

void ChestTooltipBackdrop::HideAllTooltipsExternal() {
    for (MilestoneChestView* chest : _chests) chest->HideTooltip();
}

} // namespace vg
