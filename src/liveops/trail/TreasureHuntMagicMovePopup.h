#pragma once

#include "liveops/trail/TrailGrid.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

struct TreasureHuntMagicMovePopupData {
    std::vector<MoveDirection> ValidDirections;
    std::string ThemeKey;
    std::function<void(MoveDirection)> onDirectionSelected{};
};

/// A magic move cuts the way the player picks: one button a direction, those that lead nowhere greyed.
class TreasureHuntMagicMovePopup final : public PopupBase<TreasureHuntMagicMovePopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureHuntMagicMove";

    explicit TreasureHuntMagicMovePopup(Node& node);

private:
    void OnShow(const TreasureHuntMagicMovePopupData& data) override;
    void Choose(MoveDirection direction);
};

} // namespace vg
