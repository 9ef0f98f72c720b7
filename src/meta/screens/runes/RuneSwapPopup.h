#pragma once

#include "core/enums/RuneEnums.h"
#include "meta/kit/items/ItemDetails.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

/// The rune worn and the one to take its place, and what a yes does.
struct RuneSwapPopupData {
    ItemDetails oldRune;
    ItemDetails newRune;
    RuneRarity oldRarity = RuneRarity::None;
    RuneRarity newRarity = RuneRarity::None;
    std::function<void()> onConfirmed;
};

/// Sets a worn rune against the one that is to replace it, and asks.
class RuneSwapPopup final : public PopupBase<RuneSwapPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RuneSwap";

    explicit RuneSwapPopup(Node& node);

    void OnBackPressed() override { Hide(); }

    /// The card's lines: damage and health when above 0, then the bonuses that the rune's rarity has reached.
    static std::string AbilitiesText(const ItemDetails& rune);

private:
    void OnShow(const RuneSwapPopupData& data) override;
    void ShowCard(std::string_view card, ItemDetails rune, RuneRarity rarity);
};

} // namespace vg
