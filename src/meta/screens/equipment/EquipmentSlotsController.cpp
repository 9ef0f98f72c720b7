/*
 * Fills the six gear slots from the equipment data and has the hero play the clip that suits the
 * weapon worn. Data changes refresh the slots directly, while equip and unequip events may first
 * send the old piece flying to the inventory. A slot in flight is marked in _animatingSlotType, so
 * that a change of the equipment data does not refill it before the piece lands. Each refresh
 * stops the arrows, updates slots and starts the arrows again, in that order.
 */
#include "meta/screens/equipment/EquipmentSlotsController.h"

#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/screens/equipment/EquipmentSlotView.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/SelectedHeroProvider.h"

namespace vg {
namespace {

constexpr float UnequipAnimationDuration = 0.5f;

} // namespace

EquipmentSlotsController::EquipmentSlotsController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _hero(Find("heroStage").Add<HeroPreview>()) {
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        // The array index doubles as the EquipmentType value, so the six types must run from 0 to
        // 5, and each needs a child node named "slot" plus its EnumName.
        const auto type = static_cast<EquipmentType>(index);
        _slots[index] = &Find("slot" + std::string(EnumName(type))).Add<EquipmentSlotView>(type);
    }
    // Coins decide whether a piece can be levelled up now.
    Listen(_deps.inventory.OnDataChanged, [this] { UpdateSlots(); });
    // A piece may still be flying when this data changes; its slot is left out here and filled
    // when FlyOut calls back.
    Listen(_deps.repo.OnDataChanged, [this] { UpdateSlots(true); });

    using Self = EquipmentSlotsController;
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>(Bind(this, &Self::OnSectionShown)));
    Keep(_deps.router.Subscribe<EquipmentEquippedEvent>(Bind(this, &Self::OnEquipped)));
    Keep(_deps.router.Subscribe<EquipmentUnequippedEvent>(Bind(this, &Self::OnUnequipped)));
}

void EquipmentSlotsController::OnStart() {
    _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(), WeaponClip());
}

void EquipmentSlotsController::UpdateSlots(bool skipAnimating) {
    StopArrows();
    // With no flight under way the optional is empty and unequal to every type, so nothing is
    // skipped. While the belt flies out, the other five slots are refreshed.
    for (EquipmentSlotView* slot : _slots)
        if (!skipAnimating || slot->SlotType() != _animatingSlotType) UpdateSlot(*slot);
    StartArrows();
}

void EquipmentSlotsController::UpdateSlot(EquipmentSlotView& slot) {
    const EquipmentType type = slot.SlotType();
    const EquipmentItemData* item = WornIn(type);
    if (!item) return slot.SetEmpty(_deps.visuals.EmptySlotBackground(), _deps.visuals.GetEmptySlotIcon(type));
    const EquipmentVisualConfig& visuals = _deps.visuals;
    // The background follows the full rarity, but the mini badge and the level plate are looked up
    // by the base rarity it belongs to.
    const EquipmentBaseRarity base = ToBaseRarity(item->Rarity);
    slot.SetEquipped(*item, visuals.GetBackground(item->Rarity), visuals.GetEquipmentItemIcon(item->ItemId),
                     visuals.GetMiniItemBackground(base), visuals.GetMiniItemIcon(type),
                     visuals.GetItemLevelIndicatorBackground(base), EquipmentUtil::IsSTier(item->ItemId),
                     visuals.STierIcon(), _deps.service.CanItemLevelUp(*item));
}

void EquipmentSlotsController::StopArrows() {
    for (EquipmentSlotView* slot : _slots) slot->StopLevelUpArrowAnimation();
}

void EquipmentSlotsController::StartArrows() {
    for (EquipmentSlotView* slot : _slots) slot->StartLevelUpArrowAnimation();
}

void EquipmentSlotsController::OnSectionShown(const EquipmentSectionShownEvent& event) {
    // Out of sight, the hero stops where it is.
    if (event.Section == EquipmentSection::Equipment)
        _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(), WeaponClip());
    else
        _hero.EndSequence();
}

void EquipmentSlotsController::OnEquipped(const EquipmentEquippedEvent& event) {
    EquipmentSlotView* slot = FindSlot(event.SlotType);
    if (!slot) return;
    // On a swap the old piece leaves first; the new one appears, and the hero reacts, when it has
    // landed.
    if (event.IsSwap) return FlyOut(*slot, [this] { PlayWeaponEquipAnimation(); });
    // One slot changes, yet all six arrows restart in the same pass, so their hops begin together.
    StopArrows();
    UpdateSlot(*slot);
    StartArrows();
    PlayWeaponEquipAnimation();
}

void EquipmentSlotsController::OnUnequipped(const EquipmentUnequippedEvent& event) {
    EquipmentSlotView* slot = FindSlot(event.SlotType);
    if (!slot) return;
    // The hero changes clip after the landing, and just when no weapon is worn: taking off gloves
    // with a weapon in hand leaves the hero alone.
    FlyOut(*slot, [this] {
        if (!WornIn(EquipmentType::Weapon)) _hero.PlayAfterReset(WeaponClip());
    });
}

// `then` is called unchecked, so it must hold a function. The mark is set before the flight
// because an empty slot calls back at once; set afterwards, it would stay behind with nothing
// flying.
void EquipmentSlotsController::FlyOut(EquipmentSlotView& slot, std::function<void()> then) {
    _animatingSlotType = slot.SlotType();
    slot.PlayUnequipAnimation(_unequipAnimationTarget, UnequipAnimationDuration, [this, &slot, then = std::move(then)] {
        _animatingSlotType.reset();
        StopArrows();
        // Looks up what is worn at landing, not at take-off, which is how a swap gets its new
        // piece.
        UpdateSlot(slot);
        StartArrows();
        then();
    });
}

// Runs after a piece of any type is put on: new boots also make a hero with a weapon play the
// weapon's clip.
void EquipmentSlotsController::PlayWeaponEquipAnimation() {
    if (WornIn(EquipmentType::Weapon)) _hero.PlayAfterReset(WeaponClip());
}

EquipmentSlotView* EquipmentSlotsController::FindSlot(EquipmentType type) const {
    for (EquipmentSlotView* slot : _slots)
        if (slot->SlotType() == type) return slot;
    return nullptr;
}

const EquipmentItemData* EquipmentSlotsController::WornIn(EquipmentType type) const {
    return EquipmentUtil::FindEquippedItem(_deps.repo.GetData().items, _deps.tables.database.equipments, type);
}

std::string EquipmentSlotsController::WeaponClip() const {
    const EquipmentItemData* weapon = WornIn(EquipmentType::Weapon);
    return weapon ? EquipmentUtil::GetEquipAnimationName(weapon->ItemId)
                  : std::string(EquipmentUtil::GetUnequipIdleAnimationName());
}

} // namespace vg
