#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"

#include <string>

namespace vg {

class EquipmentDataRepo;
class EquipmentService;
class HeroPreview;
class SelectedHeroProvider;
class InventoryDataRepo;
class ItemFaces;
class ItemSlot;
class Router;
struct EquipmentItemData;
struct EquipmentVisualConfig;
class SheetDatabaseSo;

/// Keeps the six gear slots, and the hero between them, in step with what is worn.
class EquipmentSlotsController final : public Behaviour {
public:
    struct Deps {
        EquipmentDataRepo& repo;
        InventoryDataRepo& inventory;
        const EquipmentService& service;
        const SelectedHeroProvider& heroes;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const EquipmentVisualConfig& visuals;
        Router& router;
    };
    EquipmentSlotsController(Node& node, Deps deps);

private:
    void OnEnable() override { UpdateSlots(); }
    /// The hero arrives on the stage as soon as the gear section first comes up.
    void OnStart() override;
    void UpdateSlots();
    void OnSectionShown(const EquipmentSectionShownEvent& event);
    Task<> OnEquipped(EquipmentEquippedEvent event);
    Task<> OnUnequipped(EquipmentUnequippedEvent event);

    ItemSlot& SlotOf(EquipmentType type) const;
    const EquipmentItemData* WornIn(EquipmentType type) const;
    /// Brings out the weapon that is worn, or stands with empty hands.
    std::string WeaponClip() const;

    Deps _deps;
    HeroPreview& _hero;
    Node& _inventory = Find("inventory");
};

} // namespace vg
