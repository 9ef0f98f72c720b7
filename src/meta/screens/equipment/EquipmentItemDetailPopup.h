#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>

namespace vg {

class EquipmentDataRepo;
class EquipmentService;
class InventoryDataRepo;
class ItemDescriber;
class ItemDetailBody;
class PopupLoader;
class Router;
enum class LevelUpResult;
struct EquipmentConfig;
struct EquipmentVisualConfig;
class SheetDatabaseSo;

/// Which piece of gear to show, and whether it may be levelled from here.
struct EquipmentItemDetailPopupData {
    std::string itemGuid;
    /// For a piece that was opened from its slot.
    bool showLevelButtons = false;
    /// Told the piece's guid once the player has confirmed giving back its levels or its plus steps. May be empty.
    std::function<void(const std::string&)> onLevelDownConfirmed = {};
    std::function<void(const std::string&)> onDowngradeConfirmed = {};
};

/// One piece of the player's gear, with all that can be done to it. It closes when the piece is gone.
class EquipmentItemDetailPopup final : public PopupBase<EquipmentItemDetailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_EquipmentItemDetail";

    struct Deps {
        EquipmentDataRepo& repo;
        InventoryDataRepo& inventory;
        EquipmentService& service;
        const ItemDescriber& describer;
        const SheetDatabaseSo& tables;
        const EquipmentVisualConfig& visuals;
        PopupLoader& popups;
        Router& router;
    };
    EquipmentItemDetailPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const EquipmentItemDetailPopupData&) override { Refresh(); }
    void Refresh();
    void ShowCosts(const EquipmentConfig& config, int level);

    void LevelUp(bool asFarAsPossible);
    void Celebrate();
    void Explain(LevelUpResult failure) const;
    void ToggleEquipped();
    void OfferLevelDown();

    Deps _deps;
    ItemDetailBody& _body;
};

} // namespace vg
