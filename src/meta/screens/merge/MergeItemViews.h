#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/items/EquipmentGridModels.h"

#include <optional>
#include <string>

namespace vg {

class Button;
class ItemCard;
class ItemFaces;

/// A cell of a merge grid, on the kit's `<item-cell>`: its button, its lock, its check mark and its grey cover. While
/// the cell is enabled, a tap that its button takes raises `OnClicked`. A copy of a cell, made for the bench, remembers
/// what it is a copy of; drawing it anew makes it a cell again.
class MergeItemViewBase : public Behaviour {
public:
    explicit MergeItemViewBase(Node& node);

    virtual bool IsMaterial() const = 0;
    virtual bool IsClone() const = 0;
    /// Shows the grey cover where the cell has a background to cover.
    virtual void UpdateGrayedOutState(bool showOverlay);
    virtual bool ShouldShowGrayedBackground() const = 0;
    void SetInteractable(bool interactable);

    Signal<MergeItemViewBase*> OnClicked;

protected:
    /// The lock, the check mark, and whether a tap is taken: none on a locked cell.
    void ShowMarks(bool isLocked, bool isChecked);
    ItemCard& Card() const { return _card; }

private:
    void OnEnable() override;
    void OnDisable() override;

    ItemCard& _card;
    Button& _button;
    Node& _lockIcon = Find("lockIcon");
    Node& _checkIcon = Find("checkIcon");
    Node& _grayedOutBackground = Find("grayedOutBackground");
    Subscription _click;
};

/// A piece in the gear merge grid. The node takes the piece's id, so that a script can find it.
class EquipmentMergeItemView final : public MergeItemViewBase {
public:
    EquipmentMergeItemView(Node& node, const ItemFaces& faces);

    bool IsMaterial() const override { return false; }
    bool IsClone() const override { return _isClone; }
    bool ShouldShowGrayedBackground() const override;
    /// The model it was last drawn with.
    const std::optional<EquipmentItemModel>& ItemModel() const { return _currentModel; }
    /// The piece it is a copy of; empty unless it is one.
    const std::string& CloneItemGuid() const { return _cloneItemGuid; }

    void UpdateView(const EquipmentItemModel& model, bool isLocked, bool isSelected, bool isBaseItem,
                    bool showNotification);
    /// Marks the view as a copy of that piece.
    void SetAsClone(std::string itemGuid);

private:
    const ItemFaces& _faces;
    std::optional<EquipmentItemModel> _currentModel;
    bool _isClone = false;
    std::string _cloneItemGuid;
};

/// One unit of a material in the gear merge grid, named "material".
class MaterialMergeItemView final : public MergeItemViewBase {
public:
    MaterialMergeItemView(Node& node, const ItemFaces& faces);

    bool IsMaterial() const override { return true; }
    bool IsClone() const override { return _isClone; }
    bool ShouldShowGrayedBackground() const override;
    const std::optional<MaterialItemModel>& MaterialModel() const { return _currentMaterial; }
    /// The material it is a copy of, while it is one.
    EquipmentType CloneMaterialType() const { return _cloneMaterialType; }
    EquipmentBaseRarity CloneMaterialRarity() const { return _cloneMaterialRarity; }

    /// With `useMiniIcon` the cell shows the slot's merge picture in place of the material's own.
    void UpdateView(const MaterialItemModel& material, bool isLocked, bool isSelected, bool useMiniIcon);
    /// Marks the view as a copy of a unit of that material.
    void SetAsClone(EquipmentType type, EquipmentBaseRarity rarity);

private:
    const ItemFaces& _faces;
    std::optional<MaterialItemModel> _currentMaterial;
    bool _isClone = false;
    EquipmentType _cloneMaterialType = EquipmentType::Weapon;
    EquipmentBaseRarity _cloneMaterialRarity = EquipmentBaseRarity::None;
};

} // namespace vg
