#pragma once

#include "core/enums/HeroEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

struct PvpArenaLineupSlotData {
    std::string heroId;
    HeroTier tier{};
    std::string name;
    int level = 0;
    int stars = 0;
};

struct PvpArenaLineupData {
    std::vector<PvpArenaLineupSlotData> slots; ///< Up to three, leader first.
    std::string powerText;
    bool canAdd = false;
    std::function<void(int)> onSlot;
    std::function<void()> onConfirm;
    std::function<void()> onClose;
};

/// The three heroes that fight for the player, leader first, edited on a copy until confirmed.
class PvpArenaLineupPopup final : public PopupBase<PvpArenaLineupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaLineup";

    explicit PvpArenaLineupPopup(Node& node);
    /// The handler decides, as changes may be lost.
    void OnClosePressed() override;

private:
    void OnShow(const PvpArenaLineupData& data) override;
};

} // namespace vg
