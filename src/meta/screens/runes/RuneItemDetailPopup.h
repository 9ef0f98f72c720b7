#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string>

namespace vg {

class ItemDescriber;
class ItemDetailBody;
class RuneDataRepo;

/// Which rune to show, and what its equip button does.
struct RuneItemDetailPopupData {
    std::string runeGuid;
    /// The player wants the rune put in, or taken out if it is worn.
    std::function<void()> onEquipPressed;
};

/// One of the player's runes, with the button to equip, swap or unequip it. It closes when the rune is gone.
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
