#pragma once

#include "core/enums/RuneEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <optional>
#include <string>

namespace vg {

class ItemDescriber;
class ItemDetailBody;
class RuneDataRepo;

/// A rune that need not be the player's, looked at only.
struct RunePreview {
    std::string runeId;
    RuneRarity rarity{};
};

/// Which rune to show, and what its equip button does.
struct RuneItemDetailPopupData {
    std::string runeGuid;
    /// The player wants the rune put in, or taken out if it is worn.
    std::function<void()> onEquipPressed;
    /// Shows this rune instead, with no button.
    std::optional<RunePreview> preview;
};

/// One of the player's runes, with the button to equip, swap or unequip it. It closes when the rune is gone. As a
/// preview it shows any rune's id and rarity, with no button.
class RuneItemDetailPopup final : public PopupBase<RuneItemDetailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RuneItemDetailPopup";

    struct Deps {
        RuneDataRepo& repo;
        const ItemDescriber& describer;
    };
    RuneItemDetailPopup(Node& node, Deps deps);

private:
    void OnShow(const RuneItemDetailPopupData&) override { Refresh(); }
    void Refresh();

    Deps _deps;
    ItemDetailBody& _body;
};

} // namespace vg
