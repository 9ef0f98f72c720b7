/*
 * Shows the run and plays its animations from one record, which SetViewData replaces without a
 * redraw. RefreshView draws that record at once, while PlayChoose, PlayBuy and PlayFail read it as
 * they go, so it has to be staged before they start. Crates are pooled in _cards, where a crate's
 * place is its index in the record, and the pool only grows. Animations leave crates opened, moved
 * or shrunk, and UpdateLevel puts them back for the next floor.
 */
#include "liveops/tower/TreasureTowerGamePopup.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/visuals/TreasureTowerViewConfigSo.h"
#include "core/messages/AudioMessages.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScrollView.h"
#include "liveops/tower/TreasureTowerBackgroundView.h"
#include "liveops/tower/TreasureTowerCardView.h"
#include "liveops/tower/TreasureTowerService.h"
#include "liveops/tower/TreasureTowerSounds.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/EasingLayouts.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// Between the start of the floor strip and the current floor.
constexpr float CurrentItemLeftInset = 20;

/// Destroyed children stay in the list until the end of the frame.
std::vector<Node*> LiveChildren(const Node& parent) {
    std::vector<Node*> live;
    for (Node* child : parent.Children())
        if (!child->IsDestroyed()) live.push_back(child);
    return live;
}

} // namespace

TreasureTowerGamePopup::TreasureTowerGamePopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _background(node.Add<TreasureTowerBackgroundView>()) {
    // The handlers are looked up in Data() at the moment of the tap, so any record that
    // SetViewData brings must hold them.
    OnTap("continueButton", [this] { Data().onContinue(); });
    OnTap("claimButton", [this] { Data().onClaim(); });
    OnTap("claimEndButton", [this] { Data().onClaimEnd(); });
    OnTap("leaveButton", [this] { Data().onLeave(); });
    OnTap("reviveButton", [this] { Data().onRevive(); });
    OnTap("infoButton", [this] { Data().onInfo(); });
}

void TreasureTowerGamePopup::SetViewData(const TreasureTowerGamePopupData& data) { Data() = data; }

void TreasureTowerGamePopup::OnShow(const TreasureTowerGamePopupData&) {
    HideFailOverlay();
    // Tiles and slots start fresh before RefreshView, because UpdateAggregatedRewards then removes
    // a slot for each new kind of reward: six slots and two kinds leave four slots.
    Find("rewardSlots").DestroyChildren();
    for (int slot = 0; slot < _deps.config.InitialEmptyAggregatedSlotCount; ++slot)
        Find("rewardSlots").Instantiate("liveops/tower_empty_slot");
    Find("rewardTiles").DestroyChildren();
    DrawFloorStrip();
    RefreshView();
    SnapCrates();
    ScrollStripTo(Data().currentLevelIndex, 0);
}

// The tower keeps its floors from run to run, so the strip is made again only when they change.
void TreasureTowerGamePopup::DrawFloorStrip() {
    Node& strip = Find("floorStrip");
    if (std::ssize(LiveChildren(strip)) == std::ssize(Data().floors)) return;
    strip.DestroyChildren();
    for (int floor = 0; floor < std::ssize(Data().floors); ++floor) {
        const RoomCategory category = TreasureTowerService::GetCategory(Data().floors[static_cast<std::size_t>(floor)]);
        const char* prefab = category == RoomCategory::Top        ? "liveops/tower_floor_top"
                             : category == RoomCategory::Jackpot  ? "liveops/tower_floor_jackpot"
                             : category == RoomCategory::Treasure ? "liveops/tower_floor_treasure"
                                                                  : "liveops/tower_floor";
        Node& item = strip.Instantiate(prefab);
        item.Find<Label>("floorText").SetText(fmt::format("{}", floor + 1));
    }
}

void TreasureTowerGamePopup::RefreshView() {
    const TreasureTowerGamePopupData& data = Data();
    const std::vector<Node*> floors = LiveChildren(Find("floorStrip"));
    for (int floor = 0; floor < std::ssize(floors); ++floor)
        floors[static_cast<std::size_t>(floor)]->Find("current").SetActive(floor == data.currentLevelIndex);
    Node& next = Find("nextBigLevelText");
    next.SetActive(!data.nextBigLevelText.empty());
    next.Get<Label>().SetText(data.nextBigLevelText);
    RefreshActionButtons();
    Find("protection").SetActive(data.protectionCount > 0);
    Find<Label>("protection/countText").SetText(fmt::format("{}", data.protectionCount));
    UpdateAggregatedRewards();

    Node& grid = Find("crateGrid");
    auto& layout = grid.Get<EasingGridLayoutGroup>();
    // Crates are added only when a floor has more than any before it. After a floor of five, one
    // of three uses crates 0 to 2, and the loop below switches 3 and 4 off with their old data
    // left in them.
    while (std::ssize(_cards) < std::ssize(data.cards)) {
        Node& crate = grid.Instantiate("liveops/tower_crate");
        // A crate fresh from its prefab still has the prefab's own size: the grid's cells take it.
        layout.MatchCellSizeTo(crate);
        _cards.push_back(&crate.Add<TreasureTowerCardView>());
    }
    for (int i = 0; i < std::ssize(_cards); ++i) {
        TreasureTowerCardView& card = *_cards[static_cast<std::size_t>(i)];
        const bool used = i < std::ssize(data.cards);
        card.GetNode().SetActive(used && data.cards[static_cast<std::size_t>(i)].isEnabled);
        if (used) card.SetViewData(data.cards[static_cast<std::size_t>(i)], i, data.onCardSelected);
    }
}

void TreasureTowerGamePopup::RefreshActionButtons() {
    const TreasureTowerGamePopupData& data = Data();
    Find("claimButton").SetActive(data.claimButtonActive);
    Find("claimEndButton").SetActive(data.claimEndButtonActive);
    Find("leaveButton").SetActive(data.leaveButtonActive);
    Find("continueButton").SetActive(data.continueButtonActive);
    Node& revive = Find("reviveButton");
    revive.SetActive(data.reviveButtonActive);
    if (data.reviveButtonActive)
        revive.Find<Label>("priceText").SetText(Loc::Format("Revive/Continue", data.revivePrice));
}

// The newest reward stands leftmost; each new kind takes the place of an empty slot while any is left.
void TreasureTowerGamePopup::UpdateAggregatedRewards() {
    Node& tiles = Find("rewardTiles");
    Node& slots = Find("rewardSlots");
    // Counted before the tiles are redrawn: going from two tiles to three rewards removes one
    // slot, while a larger amount of a known kind leaves the size at two and removes none.
    const std::size_t before = LiveChildren(tiles).size();
    std::vector<RewardItemData> newestFirst(Data().aggregatedRewards.rbegin(), Data().aggregatedRewards.rend());
    ShowRewardTiles(tiles, newestFirst);
    std::vector<Node*> emptySlots = LiveChildren(slots);
    for (std::size_t added = before; added < newestFirst.size() && !emptySlots.empty(); ++added) {
        emptySlots.back()->Destroy();
        emptySlots.pop_back();
    }
    // The newest stands in sight.
    if (ScrollView* bar = tiles.TryGetInParents<ScrollView>()) {
        RebuildLayout(bar->GetNode());
        bar->ScrollToStart();
    }
}

// Takes the stage back from the last floor and brings in the next: Reset ends the crates' tweens
// and fetches lent bodies before the grid is snapped. Only the level index is written to the
// record.
void TreasureTowerGamePopup::UpdateLevel(int index) {
    HideFailOverlay();
    _lastFailIndex = -1;
    // Every crate comes back, also one that the last floor put away; the floor's own record then says which show.
    for (TreasureTowerCardView* card : _cards) {
        card->Reset();
        card->GetNode().SetActive(true);
    }
    SnapCrates();
    Data().currentLevelIndex = index;
    // The new floor's crates come in together.
    for (TreasureTowerCardView* card : _cards) {
        Node& crate = card->GetNode();
        if (!crate.IsActiveSelf()) continue;
        crate.SetAlpha(0);
        Tweens::Fade(crate, 1, _deps.config.CardRevealDuration).Eased(_deps.config.CardRevealEase).Unscaled();
    }
    ScrollStripTo(index, _deps.config.LevelScrollDuration);
}

// Scrolls the strip to the given floor; a duration of 0 jumps there, and an index with no floor
// does nothing.
void TreasureTowerGamePopup::ScrollStripTo(int index, float duration) {
    const std::vector<Node*> floors = LiveChildren(Find("floorStrip"));
    if (index < 0 || index >= std::ssize(floors)) return;
    // The current floor stands a little way in from the strip's start.
    auto& scroll = Find<ScrollView>("floorScroll");
    RebuildLayout(scroll.GetNode());
    const float width = scroll.GetNode().Size().x;
    // The inset goes out as a share of the view's width: 20 on a width of 400 is 0.05. A width of
    // 0 gives no inset instead of a division by zero.
    const float inset = width > 0 ? CurrentItemLeftInset / width : 0;
    const float offset = scroll.OffsetShowing(*floors[static_cast<std::size_t>(index)], inset, 0);
    if (duration > 0)
        scroll.SmoothScrollTo(offset, duration);
    else
        scroll.SetOffset(offset);
}

// Null for an index outside the pool, such as the -1 of an empty random pick. It tests the pool
// rather than the record, so a spare crate that the floor doesn't use is returned too.
TreasureTowerCardView* TreasureTowerGamePopup::CardAt(int index) {
    return index >= 0 && index < std::ssize(_cards) ? _cards[static_cast<std::size_t>(index)] : nullptr;
}

// Changes the popup's own copy of the record and redraws just this crate; the handler sets its
// record as well, or the next SetViewData would undo it.
void TreasureTowerGamePopup::SetCardGoblinActive(int index, bool active) {
    if (index < 0 || index >= std::ssize(Data().cards)) return;
    Data().cards[static_cast<std::size_t>(index)].goblinPanelActive = active;
    if (TreasureTowerCardView* card = CardAt(index))
        card->SetViewData(Data().cards[static_cast<std::size_t>(index)], index, Data().onCardSelected);
}

// Both lengths bound the loop, since the pool may be longer than the floor's record. Only closed
// crates that are still in play wiggle.
void TreasureTowerGamePopup::WiggleChests() {
    for (std::size_t i = 0; i < _cards.size() && i < Data().cards.size(); ++i)
        if (_cards[i]->GetNode().IsActiveSelf() && Data().cards[i].isEnabled && Data().cards[i].isCardHidden)
            _cards[i]->Wiggle(_deps.config.ChestWiggleAngle, _deps.config.ChestWiggleDuration);
}

void TreasureTowerGamePopup::StopAndResetChestWiggles() {
    for (TreasureTowerCardView* card : _cards) card->StopWiggle();
}

Task<> TreasureTowerGamePopup::PlayChoose(int index) { co_await OpenAndCollect(index, true); }

// The other crates aren't opened or shrunk. Crates disabled in the record are put away only after
// the flight, which has to be seen first.
Task<> TreasureTowerGamePopup::PlayBuy(int index) {
    co_await OpenAndCollect(index, false);
    DeactivateDisabledCards();
}

// The pick opens and grows in the middle, then flies into the bar; on a pick of the floor, the crates left over
// open one after another, so that the player sees what they held.
Task<> TreasureTowerGamePopup::OpenAndCollect(int index, bool openOthers) {
    TreasureTowerCardView* card = CardAt(index);
    if (!card) {
        GameLogger::LogWarning("TREASURE_TOWER", "[TreasureTowerGamePopup] Invalid card index for placement: {0}",
                               index);
        co_return;
    }
    const TreasureTowerViewConfigSo& config = _deps.config;
    co_await card->Open(false, config.CardParticleDuration);
    // The crates left over step back, smaller, while the pick moves to the middle of the stage and grows there.
    if (openOthers)
        for (std::size_t other = 0; other < _cards.size() && other < Data().cards.size(); ++other)
            if (static_cast<int>(other) != index && _cards[other]->GetNode().IsActiveSelf() &&
                Data().cards[other].isEnabled)
                Tweens::Scale(_cards[other]->Crate(), config.MissedRewardCrateScale, config.CardPlacementDuration)
                    .Eased(config.CardPlacementEase)
                    .Unscaled();
    // Above the other crates while it shows.
    Node& body = card->Body();
    Node& show = Find("rewardShow");
    // The body keeps its place on the screen under the new parent, so the move below starts from
    // the crate and not with a jump. Reset hands the body back.
    body.SetParent(show, KeepPose::World);
    co_await Tweens::MoveWorld(body, show.WorldPosition(), config.CardPlacementDuration)
        .Eased(config.CardPlacementEase)
        .With(Tweens::Scale(body, config.RewardPlacementScale, config.CardPlacementDuration)
                  .Eased(config.CardPlacementEase))
        .Unscaled()
        .Done();
    co_await GetScheduler().DelayUnscaled(config.RewardShowHold);
    co_await FlyToRewards(index);
    // Its place on the floor stays, empty, so that the crates left over keep theirs.
    card->Body().SetActive(false);
    // Drawn only now, so that the new tile appears when the pick arrives and not before; the
    // staged record has to count that reward already.
    UpdateAggregatedRewards();
    Tweens::PunchScale(Find("rewardBar"), config.AggregatedAddPunchStrength, config.AggregatedAddPunchDuration)
        .Unscaled();
    if (!openOthers) co_return;

    Future<> last;
    for (int other = 0; other < std::ssize(_cards) && other < std::ssize(Data().cards); ++other) {
        TreasureTowerCardView& missed = *_cards[static_cast<std::size_t>(other)];
        if (other == index || !missed.GetNode().IsActiveSelf()) continue;
        co_await GetScheduler().DelayUnscaled(config.CardRevealStaggerDelay);
        // Only the last opening is awaited. All take equally long, so the one begun last also ends
        // last: with a stagger of 0.1 and a duration of 0.5, two crates open at 0.1 and 0.2 and
        // are done at 0.7.
        last = missed.Open(true, config.CardParticleDuration);
    }
    co_await last;
    co_await GetScheduler().DelayUnscaled(config.PostRevealDelay);
}

Task<> TreasureTowerGamePopup::FlyToRewards(int index) {
    TreasureTowerCardView* card = CardAt(index);
    if (!card) co_return;
    const TreasureTowerViewConfigSo& config = _deps.config;
    Node& body = card->Body();
    co_await Tweens::MoveWorld(body, Find("rewardBar").WorldPosition(), config.RewardFlyDuration)
        .Eased(config.RewardFlyEase)
        .With(Tweens::Scale(body, 0.f, config.RewardFlyDuration).Eased(config.RewardFlyEase))
        .Unscaled()
        .Done();
}

Task<> TreasureTowerGamePopup::PlayFail(int index) {
    TreasureTowerCardView* card = CardAt(index);
    if (!card) co_return;
    const TreasureTowerViewConfigSo& config = _deps.config;
    // Remembered for PlayRevive, which leaves this crate out of its reset.
    _lastFailIndex = index;
    co_await card->Open(false, config.CardFailParticleDuration);
    // The goblin comes in by itself, while its panel leaves the crate for its place on the overlay.
    Spawn(PlayGoblinEntry());
    Node& overlay = Find("failOverlay");
    Node& panel = Find("goblinView");
    // Active but still clear, so that the layout can be measured without a flash of the overlay.
    overlay.SetActive(true);
    overlay.SetAlpha(0);
    // The goblin's own place is measured on the first fail only, before anything here moves the
    // panel; HideFailOverlay returns it there, so later fails start from the same pose.
    if (!_goblinHome) {
        RebuildLayout(overlay);
        _goblinHome = GoblinHome{panel.Position(), panel.Scale(), panel.WorldRect().Height()};
    }
    const Vec2 home = panel.WorldPosition();
    const Rect crate = card->GetNode().WorldRect();
    panel.SetWorldPosition(crate.Center());
    // Scaled to the crate's height: with a crate 150 high and a goblin 600 high, it starts at a
    // quarter of its home scale. A measured height of 0 would divide by zero, so the scale then
    // stays.
    if (_goblinHome->worldHeight > 0) panel.SetScale(_goblinHome->scale * (crate.Height() / _goblinHome->worldHeight));
    Tweens::Fade(overlay, 1, config.FailOverlayFadeDuration).Eased(config.FailOverlayFadeEase).Unscaled();
    co_await Tweens::MoveWorld(panel, home, config.FailGoblinPlacementDuration)
        .Eased(config.FailGoblinPlacementEase)
        .With(Tweens::Scale(panel, _goblinHome->scale, config.FailGoblinPlacementDuration)
                  .Eased(config.FailGoblinPlacementEase))
        .Unscaled()
        .Done();
    DeactivateDisabledCards();
}

// Runs beside PlayFail rather than inside its wait, so the delay doesn't hold up the overlay.
Task<> TreasureTowerGamePopup::PlayGoblinEntry() {
    co_await GetScheduler().DelayUnscaled(_deps.config.CardFailGoblinAnimationDelay);
    _deps.router.Publish(PlayFeatureSfxEvent{TreasureTowerSounds::Goblin});
    _background.PlayGoblinEntry();
}

// Also called before any fail, when there is no home yet and hiding is all there is to do. The
// tweens stop before the pose is restored, or a running move would carry the panel off again.
void TreasureTowerGamePopup::HideFailOverlay() {
    Find("failOverlay").SetActive(false);
    if (!_goblinHome) return;
    Node& panel = Find("goblinView");
    Tweens::Stop(panel);
    panel.SetPosition(_goblinHome->position);
    panel.SetScale(_goblinHome->scale);
}

// Resets the crates after a fail except the one that failed, which is left as it is. The index is
// cleared only after the loop that needs it.
void TreasureTowerGamePopup::PlayRevive() {
    HideFailOverlay();
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (static_cast<int>(i) != _lastFailIndex) _cards[i]->Reset();
    _lastFailIndex = -1;
    SnapCrates();
}

// A floor's crates are put in place at once, not slid there from where the last floor left them.
void TreasureTowerGamePopup::SnapCrates() { Find("crateGrid").Get<EasingGridLayoutGroup>().SnapToLayout(); }

// Hides crates but never shows one. PlayBuy and PlayFail call it at their end, so that a crate
// already disabled in the record stays on stage while it plays.
void TreasureTowerGamePopup::DeactivateDisabledCards() {
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (i >= Data().cards.size() || !Data().cards[i].isEnabled) _cards[i]->GetNode().SetActive(false);
}

// Input follows the target at once, not the fade: alpha 0 locks the group from the start, and any
// higher value opens it before the fade is done.
Future<> TreasureTowerGamePopup::FadeGroup(Node& group, float alpha, float duration) {
    group.GetOrAdd<PanelGroup>().SetInteractable(alpha > 0);
    Tween& running = &group == &Find("crates") ? _cratesFade : _contentFade;
    // The earlier fade has to end first, even for an instant change, or it would go on overwriting
    // the alpha.
    running.Stop();
    if (duration <= 0) {
        group.SetAlpha(alpha);
        return {};
    }
    running = Tweens::Fade(group, alpha, duration).Unscaled();
    return running.Done();
}

} // namespace vg
