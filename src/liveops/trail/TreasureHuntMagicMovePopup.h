#pragma once

#include "base/Subscription.h"
#include "liveops/trail/TrailGrid.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <vector>

namespace vg {

class Router;

struct TreasureHuntMagicMovePopupData {
    std::vector<MoveDirection> ValidDirections;
    std::string ThemeKey;
    std::function<void(MoveDirection)> onDirectionSelected{};
};

/// A magic move cuts the way the player picks: one button a direction, those that lead nowhere greyed. The end of
/// the event closes it as the player would.
class TreasureHuntMagicMovePopup final : public PopupBase<TreasureHuntMagicMovePopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureHuntMagicMove";

    struct Deps {
        Router& router;
    };
    TreasureHuntMagicMovePopup(Node& node, Deps deps);

private:
    void OnBeforeShow() override;
    void OnHide() override { _eventEndedSub.Reset(); }
    void OnShow(const TreasureHuntMagicMovePopupData& data) override;
    void Choose(MoveDirection direction);

    Deps _deps;
    Subscription _eventEndedSub;
};

} // namespace vg
