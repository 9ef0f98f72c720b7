#pragma once

#include "data/loadout/EquipmentData.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/widgets/EnumTabController.h"

#include <functional>
#include <string>

namespace vg {

class EquipmentService;
class ItemFaces;
class RewardDisplayService;
class SheetDatabaseSo;

/// The two ways back down for a piece: fewer levels, or a lower rarity.
enum class EquipmentLevelDownMode { LevelDown, Downgrade };

struct EquipmentLevelDownPopupData {
    EquipmentItemData item;
    /// Off leaves only the downgrade.
    bool showLevelDownTab = false;
    /// The opener's: told the piece's guid, it does what the player confirmed. Either may be empty.
    std::function<void(const std::string&)> onLevelDownConfirmed = {};
    std::function<void(const std::string&)> onDowngradeConfirmed = {};
};

/// Offers to give back what went into a piece: the coins and scrolls of its levels, or the materials of its plus steps.
/// It only shows what would come back; its opener does what the player confirms.
class EquipmentLevelDownPopup final : public PopupBase<EquipmentLevelDownPopupData> {
public:
    static constexpr PopupKey Key = "Popup_EquipmentLevelDown";

    struct Deps {
        EquipmentService& service;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const RewardDisplayService& display;
    };
    EquipmentLevelDownPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const EquipmentLevelDownPopupData& data) override;
    void Refresh();
    void LogPreview() const;
    void Confirm();
    bool IsLevelDown() const { return _tabs.Current() == EquipmentLevelDownMode::LevelDown; }
    /// The piece as it will be, and then the refund. Empty when there is nothing to give back.
    std::vector<RewardItemData> Outcome() const;
    EquipmentType SlotOf(const EquipmentItemData& item) const;
    /// The piece that is shown, at that rarity.
    RewardItemData PieceAt(EquipmentRarity rarity) const;

    Deps _deps;
    EnumTabController<EquipmentLevelDownMode>& _tabs;
};

} // namespace vg
