#pragma once

#include "liveops/trail/TrailMoveControls.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class EventBoardView;

/// One colour of seeds: its icon, the prize three of them win, and how many were collected.
struct SeedDisplayItem {
    std::string color;
    std::string icon;
    std::optional<RewardItemData> prize;
    int collected = 0;
};

struct TreasureCavePopupData {
    std::string ThemeKey;
    std::string magicShearIcon; ///< As the rewards show it.
    TrailMoveControlsData controls;
    std::vector<SeedDisplayItem> seeds;
    std::function<void()> onInfo{};
};

/// The cave under the trail: the same move controls as the main board, and a slot for each colour of seeds, whose
/// three marks fill as its seeds are walked over.
class TreasureCavePopup final : public PopupBase<TreasureCavePopupData> {
public:
    static constexpr int SeedSlots = 3;

    explicit TreasureCavePopup(Node& node);

    EventBoardView& Board() const { return _board; }
    TrailMoveControls& Controls() { return _controls; }

    /// A seed walked over fills one mark of its colour's slot.
    Task<> AnimateSeedCollect(std::string color);

private:
    void OnShow(const TreasureCavePopupData& data) override;
    void OnUpdate() override;
    void OnDeactivated() override { _controls.Deactivated(); }
    void ShowSeeds();

    EventBoardView& _board;
    TrailMoveControls _controls;
    std::vector<SeedDisplayItem> _seeds;
};

} // namespace vg
