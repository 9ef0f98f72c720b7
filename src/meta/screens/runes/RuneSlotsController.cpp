/*
 * Builds the slot views around the hero, redraws them from the repo and carries out replacements
 * and twin swaps. A replacement runs through a request that stores the pending rune, a tap on a
 * slot's replace button, the swap popup, and then the change of the save. The save changes while
 * the old rune is still flying out, and the events that announce the result wait for the landing.
 * The pending guid and category are set only by a request and cleared by LeaveReplaceMode, so
 * tasks that outlive the mode work on their own copies.
 */
#include "meta/screens/runes/RuneSlotsController.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/RuneRarityColorUtil.h"
#include "data/loadout/RuneDataRepo.h"
#include "engine/ui/Button.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/screens/runes/RuneItemDetailHandler.h"
#include "meta/screens/runes/RuneSectionMessages.h"
#include "meta/screens/runes/RuneSlotView.h"
#include "meta/screens/runes/RuneSwapHandler.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "meta/services/runes/IRuneService.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float PrimalLockToastDuration = 2;
constexpr float UnequipAnimationDuration = 0.5f;

// Visits the slots category by category and by rising index; a category whose slot count is 0 is
// passed over.
void ForEachSlot(const auto& visit) {
    for (const RuneCategory category : EnumValues<RuneCategory>)
        for (int index = 0; index < RuneUtil::GetSlotCount(category); ++index) visit(category, index);
}

std::string GroupName(RuneCategory category) { return fmt::format("slots{}", EnumName(category)); }
// Names the node of a slot by category and index: the first Primal slot is at "slotsPrimal/slot0".
std::string SlotPath(RuneCategory category, int index) { return fmt::format("{}/slot{}", GroupName(category), index); }

} // namespace

RuneSlotsController::RuneSlotsController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _hero(Find("heroStage").Add<HeroPreview>()) {
    ForEachSlot([this](RuneCategory category, int index) {
        RuneSlotView& slot = Find(SlotPath(category, index)).Add<RuneSlotView>(category, index);
        _slots.push_back(&slot);
        Listen(slot.OnLockedClicked, [this](RuneSlotView* locked) { ExplainLock(locked->SlotIndex()); });
        Listen(slot.OnReplaceModeClicked,
               [this](RuneSlotView* picked) { return OnReplaceSlotPicked(picked->Category(), picked->SlotIndex()); });
    });
    Listen(Find<Button>("cancelReplaceButton").OnClick,
           [this] { _deps.router.Publish(RuneReplaceCompletedEvent{.Cancelled = true}); });
    Listen(_deps.repo.OnDataChanged, [this] { UpdateSlots(); });
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>([this](const EquipmentSectionShownEvent& event) {
        if (event.Section == EquipmentSection::Runes)
            _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(),
                                std::string(EquipmentUtil::GetUnequipIdleAnimationName()), false);
        else
            _hero.EndSequence();
    }));
    Keep(_deps.router.Subscribe<RuneEquippedEvent>(this, &RuneSlotsController::OnRuneEquipped));
    Keep(_deps.router.Subscribe<RuneReplaceTargetRequestEvent>(this, &RuneSlotsController::OnReplaceTargetRequested));
    // A confirmed replacement has already left the mode before its event goes out, so only a
    // cancel needs handling here. It comes from the cancel button, a declined swap, or a new rune
    // that is gone.
    Keep(_deps.router.Subscribe<RuneReplaceCompletedEvent>([this](const RuneReplaceCompletedEvent& event) {
        if (event.Cancelled) LeaveReplaceMode();
    }));
    Keep(_deps.router.Subscribe<RuneAnimatedSwapRequestEvent>(
        [this](const RuneAnimatedSwapRequestEvent& event) { Spawn(SwapWithTwin(event)); }));
}

// The rune is looked up at the time of the tap, so the details show its present data, and a guid
// that is no longer owned opens nothing.
void RuneSlotsController::ShowDetails(const std::string& runeGuid) {
    if (const std::optional<RuneItemData> rune = _deps.repo.TryGetRuneByGuid(runeGuid)) _deps.details.Execute(*rune);
}

void RuneSlotsController::UpdateSlots() {
    for (RuneSlotView* slot : _slots) UpdateSlot(*slot);
}

void RuneSlotsController::UpdateSlot(RuneSlotView& slot) {
    // The worn rune is looked up before the lock, so a rune in a Primal slot shows even if the
    // slot doesn't count as unlocked.
    const RuneItemData* rune = WornIn(slot.Category(), slot.SlotIndex());
    if (!rune) {
        const bool isLocked =
            slot.Category() == RuneCategory::Primal && !_deps.primalSlots.IsSlotUnlocked(slot.SlotIndex());
        return isLocked ? slot.SetLocked() : slot.SetEmpty();
    }
    const RuneVisualConfig& visuals = _deps.visuals;
    slot.SetEquipped(*rune, visuals.GetRarityBackground(rune->Rarity),
                     visuals.GetRarityFrame(slot.Category(), rune->Rarity), visuals.GetRuneIcon(rune->RuneId),
                     visuals.GetItemLevelIndicatorBackground(ToBaseRarity(rune->Rarity)), visuals.PTierIcon(),
                     [this, guid = rune->RuneGuid] { ShowDetails(guid); });
}

// Gives null if no view has this category and index; callers then go on without a flight.
RuneSlotView* RuneSlotsController::FindSlot(RuneCategory category, int index) const {
    for (RuneSlotView* slot : _slots)
        if (slot->Category() == category && slot->SlotIndex() == index) return slot;
    return nullptr;
}

void RuneSlotsController::ExplainLock(int primalSlot) const {
    const RuneRarity threshold = PrimalSlotUnlockService::GetThresholdForSlot(primalSlot);
    _deps.router.Publish(ShowGlobalInfoCommand{
        Loc::Format("Common/RuneRarityRequirement", RuneRarityColorUtil::GetHex(threshold), ToDisplayName(threshold)),
        PrimalLockToastDuration});
}

// The request is taken by value, because the task is suspended during the flight and the published
// event may be gone by then.
Task<> RuneSlotsController::SwapWithTwin(RuneAnimatedSwapRequestEvent request) {
    // The save changes as the twin takes off, so that nothing is lost if the section goes away meanwhile; the slot
    // keeps showing the twin until its flight is over. A slot that the section doesn't show takes the rune at once.
    const TaskSource<> landed;
    if (RuneSlotView* slot = FindSlot(request.Category, request.SlotIndex))
        slot->PlayUnequipAnimation(_inventory, UnequipAnimationDuration, [landed] { landed.Complete(); });
    else
        landed.Complete();
    // With any other result the task ends without news of an equipped rune, and a flight already
    // begun runs out by itself.
    if (_deps.service.TryEquip(request.PendingRuneGuid) != RuneEquipResult::Swapped) co_return;
    co_await landed;
    _deps.router.Publish(RuneEquippedEvent{request.PendingRuneGuid, request.Category});
}

void RuneSlotsController::OnRuneEquipped(const RuneEquippedEvent& event) {
    if (event.Category == RuneCategory::None) return;
    // The category is part of the animation's name: Primal gives "PlayerX_Primal_Rune_eqp".
    _hero.PlayAfterReset(fmt::format("PlayerX_{}_Rune_eqp", EnumName(event.Category)));
    if (event.Category != RuneCategory::Primal) return;
    // All slots are asked, as each one checks for itself that it is Primal and holds a rune.
    for (RuneSlotView* slot : _slots) slot->RestartPrimalShine();
}

// A later request overwrites the pending rune, which is how picking another one in the grid works.
// A guid that isn't owned leaves the earlier choice as it was.
void RuneSlotsController::OnReplaceTargetRequested(const RuneReplaceTargetRequestEvent& request) {
    const auto rune = _deps.repo.TryGetRuneByGuid(request.PendingRuneGuid);
    if (!rune) return;
    _pendingReplaceGuid = request.PendingRuneGuid;
    _pendingReplaceCategory = request.Category;
    ShowReplaceButtons(request.Category);
    Find("pendingCard").GetOrAdd<ItemCard>().Show(_deps.faces.Rune(rune->RuneId, rune->Rarity));
}

// Running this twice does no harm, which matters because a declined swap calls it directly and
// again through the cancel event it publishes.
void RuneSlotsController::LeaveReplaceMode() {
    _pendingReplaceGuid.clear();
    _pendingReplaceCategory = RuneCategory::None;
    ShowReplaceButtons(RuneCategory::None);
    Spawn(HideHighlight());
}

Task<> RuneSlotsController::HideHighlight() {
    // The highlight is looked for among the cached popups only, so hiding it never loads it.
    if (Popup* highlight = _deps.popups.FindCached(PopupKeys::HighlightPopup); highlight && highlight->IsShowing())
        co_await highlight->HideAsync();
}

void RuneSlotsController::ShowReplaceButtons(RuneCategory category) {
    Find("replacePanel").SetActive(category != RuneCategory::None);
    for (RuneSlotView* slot : _slots) {
        // Only filled slots of the category offer the button, since an empty one has no rune to
        // replace.
        if (slot->Category() == category && slot->EquippedRune())
            slot->EnableReplaceMode();
        else
            slot->DisableReplaceMode();
    }
}

Task<> RuneSlotsController::OnReplaceSlotPicked(RuneCategory category, int index) {
    // Without a pending rune, or with a slot of another category, the tap changes nothing.
    if (_pendingReplaceGuid.empty() || category != _pendingReplaceCategory) co_return;
    const RuneItemData* worn = WornIn(category, index);
    const auto newRune = _deps.repo.TryGetRuneByGuid(_pendingReplaceGuid);
    if (!worn || !newRune) co_return;
    // Both are copied before the first wait: the worn rune points into the repo's list, which can
    // change meanwhile, and LeaveReplaceMode clears the pending guid.
    const RuneItemData oldRune = *worn;
    const std::string newGuid = _pendingReplaceGuid;

    // This makes the rune section drop the grid's lift before the highlight starts to fade.
    _deps.router.Publish(RuneReplaceSlotPickedEvent{});
    // The swap popup asks from here on: what stands above the shade goes with the highlight. The group stays lifted
    // until the highlight has faded.
    Find("replacePanel").SetActive(false);
    co_await HideHighlight();

    RuneSwapHandler swap({_deps.popups, _deps.tables});
    const bool confirmed = co_await swap.Execute(oldRune, *newRune);
    if (!confirmed) {
        LeaveReplaceMode();
        co_return _deps.router.Publish(RuneReplaceCompletedEvent{.Cancelled = true});
    }
    // The mode is left before the replacement, because this class ignores the completed event that
    // Replace publishes on success.
    LeaveReplaceMode();
    co_await Replace(oldRune, newGuid, category);
}

Task<> RuneSlotsController::Replace(RuneItemData oldRune, std::string newGuid, RuneCategory category) {
    // A rune gone meanwhile replaces nothing, and the old one stays; the grid still leaves its replace mode.
    if (!_deps.repo.TryGetRuneByGuid(newGuid))
        co_return _deps.router.Publish(RuneReplaceCompletedEvent{.Cancelled = true});
    // As with a twin, the save changes as the old rune takes off, and the news waits for its flight.
    const TaskSource<> landed;
    // The slot index comes from the copy made before the rune was taken off, so it still names the
    // slot that the rune flies out of.
    if (RuneSlotView* slot = FindSlot(category, oldRune.EquippedSlotIndex))
        slot->PlayUnequipAnimation(_inventory, UnequipAnimationDuration, [landed] { landed.Complete(); });
    else
        landed.Complete();
    // The old rune is taken off first, so that the full category has room for the new one.
    _deps.service.TryUnequip(oldRune.RuneGuid);
    const bool equipped = _deps.service.TryEquip(newGuid) == RuneEquipResult::Success;
    co_await landed;
    // The grid leaves replace mode whether or not the new rune went in; the equipped event follows
    // only on Success.
    _deps.router.Publish(RuneReplaceCompletedEvent{.Cancelled = false});
    if (equipped) _deps.router.Publish(RuneEquippedEvent{newGuid, category});
}

RuneCategory RuneSlotsController::CategoryOf(const RuneItemData& rune) const {
    return RuneUtil::GetCategoryForRune(_deps.tables.database.runes, rune.RuneId);
}

// The result points into the repo's items and is null for a slot without a rune. Copy it before
// anything that may change the list, above all before a co_await.
const RuneItemData* RuneSlotsController::WornIn(RuneCategory category, int index) const {
    return RuneUtil::FindEquippedRune(_deps.repo.GetData().items, _deps.tables.database.runes, category, index);
}

} // namespace vg
