#pragma once

#include "base/signals/Signal.h"
#include "config/tables/RuneRows.h"
#include "data/loadout/RuneData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class ItemDescriber;
class ItemDetailBody;

/// The rune to show, as its opener worked it out.
struct RuneItemDetailPopupData {
    RuneItemData RuneData;
    RuneConfig Config;
    /// Another rune of its id and category is worn, so the button swaps them.
    bool HasSameIdEquipped = false;
    int Damage = 0;
    int Health = 0;
    /// No button: a rune to look at only.
    bool PreviewOnly = false;
};

/// One of the player's runes, with the button to equip, swap or unequip it, which only tells what was pressed. It
/// closes when the rune is gone. As a preview it shows any rune's id and rarity, with no button.
class RuneItemDetailPopup final : public PopupBase<RuneItemDetailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RuneItemDetailPopup";

    struct Deps {
        const ItemDescriber& describer;
    };
    RuneItemDetailPopup(Node& node, Deps deps);

    /// Draws the popup anew, as when it shows.
    void Refresh(const RuneItemDetailPopupData& data);

    /// Each hiding closes the popup, whatever began it.
    Signal<> OnClose;
    Signal<> OnHidden;
    Signal<> OnEquipPressed;
    Signal<> OnUnequipPressed;

private:
    void OnShow(const RuneItemDetailPopupData& data) override { Refresh(data); }
    void OnBeforeHide() override { OnClose.Emit(); }
    void OnHide() override { OnHidden.Emit(); }

    Deps _deps;
    ItemDetailBody& _body;
    /// Whether the rune shown is worn.
    bool _isEquipped = false;
};

} // namespace vg
