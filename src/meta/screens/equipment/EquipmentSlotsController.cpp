#include "meta/screens/equipment/EquipmentSlotsController.h"

#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/kit/items/ItemSlot.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/screens/loadout/HeroPreview.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {
namespace {

constexpr auto EquipmentSlotWeaponTap = UIAnalytics::Tap::Quiet("equipment_slot_weapon");
constexpr auto EquipmentSlotBodyArmourTap = UIAnalytics::Tap::Quiet("equipment_slot_body_armour");
constexpr auto EquipmentSlotAmuletTap = UIAnalytics::Tap::Quiet("equipment_slot_amulet");
constexpr auto EquipmentSlotBeltTap = UIAnalytics::Tap::Quiet("equipment_slot_belt");
constexpr auto EquipmentSlotGlovesTap = UIAnalytics::Tap::Quiet("equipment_slot_gloves");
constexpr auto EquipmentSlotBootsTap = UIAnalytics::Tap::Quiet("equipment_slot_boots");

constexpr std::pair<EquipmentType, UIAnalytics::Tap> SlotTaps[]{
    {EquipmentType::Weapon, EquipmentSlotWeaponTap}, {EquipmentType::BodyArmour, EquipmentSlotBodyArmourTap},
    {EquipmentType::Amulet, EquipmentSlotAmuletTap}, {EquipmentType::Belt, EquipmentSlotBeltTap},
    {EquipmentType::Gloves, EquipmentSlotGlovesTap}, {EquipmentType::Boots, EquipmentSlotBootsTap}};

} // namespace

EquipmentSlotsController::EquipmentSlotsController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _hero(Find("heroStage").Add<HeroPreview>()) {
    Listen(_deps.repo.OnDataChanged, [this] { UpdateSlots(); });
    Listen(_deps.inventory.OnDataChanged, [this] { UpdateSlots(); });

    using Self = EquipmentSlotsController;
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>(Bind(this, &Self::OnSectionShown)));
    Keep(_deps.router.Subscribe<EquipmentEquippedEvent>(Bind(this, &Self::OnEquipped)));
    Keep(_deps.router.Subscribe<EquipmentUnequippedEvent>(Bind(this, &Self::OnUnequipped)));
}

void EquipmentSlotsController::UpdateSlots() {
    for (const auto& [type, tap] : SlotTaps) {
        const EquipmentItemData* item = WornIn(type);
        if (!item) {
            SlotOf(type).SetEmpty(_deps.visuals.EmptySlotBackground(), _deps.visuals.GetEmptySlotIcon(type));
            continue;
        }
        const auto showDetails = [this, tap, model = EquipmentItemModel{*item, type, false}] {
            UIAnalytics::Track(UIAnalytics::Screen::Equipment, tap);
            _deps.router.Publish(EquipmentItemClickedEvent{model, true});
        };
        SlotOf(type)
            .SetEquipped(_deps.faces.Gear(item->ItemId, item->Rarity), _deps.service.CanItemLevelUp(*item), showDetails)
            .SetLevel(item->Level);
    }
}

void EquipmentSlotsController::OnStart() {
    _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(), WeaponClip());
}

void EquipmentSlotsController::OnSectionShown(const EquipmentSectionShownEvent& event) {
    // Out of sight, the hero stops where it is.
    if (event.Section == EquipmentSection::Equipment)
        _hero.PlaySpawnThen(_deps.heroes.GetSelectedOrDefaultHeroId(), WeaponClip());
    else
        _hero.EndSequence();
}

Task<> EquipmentSlotsController::OnEquipped(EquipmentEquippedEvent event) {
    ItemSlot& slot = SlotOf(event.SlotType);
    if (event.IsSwap) co_await slot.PlayUnequipAnimation(_inventory);
    if (WornIn(EquipmentType::Weapon)) _hero.PlayAfterReset(WeaponClip());
}

Task<> EquipmentSlotsController::OnUnequipped(EquipmentUnequippedEvent event) {
    co_await SlotOf(event.SlotType).PlayUnequipAnimation(_inventory);
    if (!WornIn(EquipmentType::Weapon)) _hero.PlayAfterReset(WeaponClip());
}

ItemSlot& EquipmentSlotsController::SlotOf(EquipmentType type) const {
    return Find("slot" + std::string(EnumName(type))).GetOrAdd<ItemSlot>();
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
