#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"

#include <array>
#include <optional>
#include <string>

namespace vg {

class EquipmentDataRepo;
class EquipmentService;
class EquipmentSlotView;
class HeroPreview;
class SelectedHeroProvider;
class InventoryDataRepo;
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
        const EquipmentVisualConfig& visuals;
        Router& router;
    };
    EquipmentSlotsController(Node& node, Deps deps);

private:
    void OnEnable() override { UpdateSlots(); }
    /// The hero arrives on the stage as soon as the gear section first comes up.
    void OnStart() override;
    /// Every slot, or all but the one whose piece is flying out.
    void UpdateSlots(bool skipAnimating = false);
    void UpdateSlot(EquipmentSlotView& slot);
    void StopArrows();
    void StartArrows();
    void OnSectionShown(const EquipmentSectionShownEvent& event);
    void OnEquipped(const EquipmentEquippedEvent& event);
    void OnUnequipped(const EquipmentUnequippedEvent& event);
    /// The slot's piece flies out; then the slot shows what is worn now, and `then` follows.
    void FlyOut(EquipmentSlotView& slot, std::function<void()> then);
    /// The hero brings out the weapon worn; nothing when none is.
    void PlayWeaponEquipAnimation();

    EquipmentSlotView* FindSlot(EquipmentType type) const;
    const EquipmentItemData* WornIn(EquipmentType type) const;
    /// Brings out the weapon that is worn, or stands with empty hands.
    std::string WeaponClip() const;

    Deps _deps;
    HeroPreview& _hero;
    Node& _unequipAnimationTarget = Find("inventory");
    std::array<EquipmentSlotView*, 6> _slots{};
    std::optional<EquipmentType> _animatingSlotType;
};

} // namespace vg
