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
#include "meta/kit/items/ItemSlot.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"
#include "meta/screens/runes/RuneSwapPopup.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/runes/RuneService.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float PrimalLockToastDuration = 2;

void ForEachSlot(const auto& visit) {
    for (const RuneCategory category : EnumValues<RuneCategory>)
        for (int index = 0; index < RuneUtil::GetSlotCount(category); ++index) visit(category, index);
}

std::string GroupName(RuneCategory category) { return fmt::format("slots{}", EnumName(category)); }

} // namespace

RuneSlotsController::RuneSlotsController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _hero(Find("heroStage").Add<HeroPreview>()) {
    ForEachSlot([this](RuneCategory category, int index) {
        Node& slot = SlotNode(category, index);
        slot.Add<ItemSlot>();
        Listen(slot.Find<Button>("lockedButton").OnClick, [this, index] { ExplainLock(index); });
        Listen(slot.Find<Button>("replaceModeButton").OnClick,
               [this, category, index] { return OnReplaceSlotPicked(category, index); });
    });
    Listen(Find<Button>("cancelReplaceButton").OnClick, [this] { return LeaveReplaceMode(); });
    Listen(_deps.repo.OnDataChanged, [this] { UpdateSlots(); });
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>([this](const EquipmentSectionShownEvent& event) {
        if (event.section == EquipmentSection::Runes)
            _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(), std::string(EquipmentUtil::AnimIdleUnequip));
    }));
}

void RuneSlotsController::ShowDetails(const std::string& runeGuid) {
    _deps.popups.Show<RuneItemDetailPopup>({runeGuid, Bind([this, runeGuid] { ToggleEquipped(runeGuid); })});
}

void RuneSlotsController::UpdateSlots() {
    ForEachSlot([this](RuneCategory category, int index) { UpdateSlot(category, index); });
}

void RuneSlotsController::UpdateSlot(RuneCategory category, int index) {
    Node& node = SlotNode(category, index);
    const RuneItemData* rune = WornIn(category, index);
    const bool isLocked = category == RuneCategory::Primal && !_deps.primalSlots.IsSlotUnlocked(index);
    node.Find("lockedButton").SetActive(isLocked && !rune);

    ItemSlot& slot = node.Get<ItemSlot>();
    if (!rune) return slot.SetEmpty();
    slot.SetEquipped(_deps.faces.Rune(rune->RuneId, rune->Rarity), false,
                     [this, guid = rune->RuneGuid] { ShowDetails(guid); });
}

void RuneSlotsController::ExplainLock(int primalSlot) const {
    const RuneRarity threshold = PrimalSlotUnlockService::GetThresholdForSlot(primalSlot);
    _deps.router.Publish(ShowGlobalInfoCommand{
        Loc::Format("Common/RuneRarityRequirement", RuneRarityColorUtil::GetHex(threshold), ToDisplayName(threshold)),
        PrimalLockToastDuration});
}

void RuneSlotsController::ToggleEquipped(const std::string& runeGuid) {
    const auto rune = _deps.repo.TryGetRuneByGuid(runeGuid);
    if (!rune) return;
    if (!rune->IsEquipped) return Equip(*rune);
    if (_deps.service.TryUnequip(runeGuid) == RuneUnequipResult::Success)
        SlotNode(CategoryOf(*rune), rune->EquippedSlotIndex).Get<ItemSlot>().PlayUnequipAnimation(_inventory);
}

void RuneSlotsController::Equip(const RuneItemData& rune) {
    const RuneEquipResult result = _deps.service.TryEquip(rune.RuneGuid);
    if (result == RuneEquipResult::Success || result == RuneEquipResult::Swapped)
        Spawn(ShowEquipped(rune.RuneGuid, result == RuneEquipResult::Swapped));
    else if (result == RuneEquipResult::CategoryFull)
        // Only the Primal category can be full with nothing in it: while all its slots are locked.
        WornIn(CategoryOf(rune), 0) ? StartReplaceMode(rune) : ExplainLock(0);
}

Task<> RuneSlotsController::ShowEquipped(std::string runeGuid, bool replaced) {
    const RuneItemData rune = *_deps.repo.TryGetRuneByGuid(runeGuid);
    ItemSlot& slot = SlotNode(CategoryOf(rune), rune.EquippedSlotIndex).Get<ItemSlot>();
    if (replaced) co_await slot.PlayUnequipAnimation(_inventory);
    slot.PlayEquipAnimation();
    _hero.Play(fmt::format("PlayerX_{}_Rune_eqp", EnumName(CategoryOf(rune))));
}

void RuneSlotsController::StartReplaceMode(const RuneItemData& rune) {
    _pendingReplaceGuid = rune.RuneGuid;
    ShowReplaceButtons(CategoryOf(rune));
    Find("pendingCard").GetOrAdd<ItemCard>().Show(_deps.faces.Rune(rune.RuneId, rune.Rarity));
    _deps.popups.Show<HighlightPopup>(
        PopupKeys::HighlightPopup, {.steps = {{Find(GroupName(CategoryOf(rune))), {.hideBubbleAndFinger = true}}},
                                    .onSequenceCompleted = Bind([this] { ShowReplaceButtons(RuneCategory::None); })});
}

Task<> RuneSlotsController::LeaveReplaceMode() {
    ShowReplaceButtons(RuneCategory::None);
    if (Popup* highlight = _deps.popups.FindCached(PopupKeys::HighlightPopup)) co_await highlight->HideAsync();
}

void RuneSlotsController::ShowReplaceButtons(RuneCategory category) {
    Find("replacePanel").SetActive(category != RuneCategory::None);
    ForEachSlot([&](RuneCategory each, int index) {
        SlotNode(each, index).Find("replaceModeButton").SetActive(each == category && WornIn(each, index));
    });
}

Task<> RuneSlotsController::OnReplaceSlotPicked(RuneCategory category, int index) {
    const std::string newGuid = std::exchange(_pendingReplaceGuid, {});
    // The group stays lifted above all popups until the highlight has faded.
    co_await LeaveReplaceMode();

    const auto newRune = _deps.repo.TryGetRuneByGuid(newGuid);
    const RuneItemData* oldRune = WornIn(category, index);
    if (!newRune || !oldRune) co_return;
    const auto oldDetails = _deps.describer.Rune(oldRune->RuneId, oldRune->Rarity);
    const auto newDetails = _deps.describer.Rune(newRune->RuneId, newRune->Rarity);
    if (!oldDetails || !newDetails) {
        GameLogger::LogWarning("RUNE", "[RuneSwapHandler] Config missing | old: {0} new: {1}", oldRune->RuneId,
                               newRune->RuneId);
        co_return;
    }
    _deps.popups.Show<RuneSwapPopup>(
        {*oldDetails, *newDetails, Bind([this, oldRune = *oldRune, newGuid] { Replace(oldRune, newGuid); })});
}

void RuneSlotsController::Replace(const RuneItemData& oldRune, const std::string& newGuid) {
    if (!_deps.repo.TryGetRuneByGuid(newGuid)) return;
    _deps.service.TryUnequip(oldRune.RuneGuid);
    if (_deps.service.TryEquip(newGuid) == RuneEquipResult::Success) Spawn(ShowEquipped(newGuid, true));
}

Node& RuneSlotsController::SlotNode(RuneCategory category, int index) const {
    return Find(fmt::format("{}/slot{}", GroupName(category), index));
}

RuneCategory RuneSlotsController::CategoryOf(const RuneItemData& rune) const {
    return RuneUtil::GetCategoryForRune(_deps.tables.database.runes, rune.RuneId);
}

const RuneItemData* RuneSlotsController::WornIn(RuneCategory category, int index) const {
    return RuneUtil::FindEquippedRune(_deps.repo.GetData().items, _deps.tables.database.runes, category, index);
}

} // namespace vg
