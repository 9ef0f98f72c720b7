#pragma once

#include "base/signals/Signal.h"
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

/// Which rune to show.
struct RuneItemDetailPopupData {
    std::string runeGuid;
    /// Shows this rune instead, with no button.
    std::optional<RunePreview> preview;
};

/// One of the player's runes, with the button to equip, swap or unequip it, which only tells what was pressed. It
/// closes when the rune is gone. As a preview it shows any rune's id and rarity, with no button.
class RuneItemDetailPopup final : public PopupBase<RuneItemDetailPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RuneItemDetailPopup";

    struct Deps {
        RuneDataRepo& repo;
        const ItemDescriber& describer;
    };
    RuneItemDetailPopup(Node& node, Deps deps);

    /// Each hiding closes the popup, whatever began it.
    Signal<> OnClose;
    Signal<> OnHidden;
    Signal<> OnEquipPressed;
    Signal<> OnUnequipPressed;

private:
    void OnShow(const RuneItemDetailPopupData&) override { Refresh(); }
    void OnBeforeHide() override { OnClose.Emit(); }
    void OnHide() override { OnHidden.Emit(); }
    void Refresh();

    Deps _deps;
    ItemDetailBody& _body;
    /// Whether the rune shown is worn.
    bool _isEquipped = false;
};

} // namespace vg
