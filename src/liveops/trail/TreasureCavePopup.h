#pragma once

#include "base/math/Vec2.h"
#include "liveops/trail/TrailMoveControls.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class EventBoardView;
struct TreasureHuntThemeRegistry;

/// One colour of seeds: its icon, the prize three of them win, and how many were collected.
struct SeedDisplayItem {
    std::string color;
    std::string icon;
    std::optional<RewardItemData> prize;
    int collected = 0;
};

struct TreasureCavePopupData {
    std::string ThemeKey;
    TrailMoveControlsData controls;
    std::vector<SeedDisplayItem> seeds;
    std::function<void()> onInfo{};
};

/// The cave under the trail: the same move controls as the main board, and a slot for each colour of seeds, whose
/// three marks fill as its seeds are walked over.
class TreasureCavePopup final : public PopupBase<TreasureCavePopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureCave";

    static constexpr int SeedSlots = 3;
    static constexpr float FlySeconds = 0.4f;
    /// How high the flight arcs, against the distance flown.
    static constexpr float FlyArcHeight = 0.4f;
    static constexpr float FlyStartScale = 1.2f;
    static constexpr float FlyEndScale = 0.6f;
    /// What a seed group plays when a flight fills it.
    static constexpr std::string_view CompleteClip = "SeedSlot_Complete";

    struct Deps {
        const TreasureHuntThemeRegistry& themes;
    };
    TreasureCavePopup(Node& node, Deps deps);

    EventBoardView& Board() const { return _board; }
    TrailMoveControls& Controls() { return _controls; }

    /// A seed walked over flies from where it lay on the screen, when that is known, to the next mark of its colour,
    /// which it fills; a colour filled up lights its slot, with its clip when a flight filled it. A colour without a
    /// group, or whose group is full, changes nothing.
    Task<> AnimateSeedCollect(std::string color, std::optional<Vec2> fromScreen);

private:
    void OnShow(const TreasureCavePopupData& data) override;
    void OnUpdate() override;
    void OnDeactivated() override { _controls.Deactivated(); }
    void ShowSeeds();
    /// False when either end is off the screen's layer, and nothing flew.
    Task<bool> FlySeed(std::string icon, Vec2 fromScreen, Vec2 toScreen);

    Deps _deps;
    EventBoardView& _board;
    TrailMoveControls _controls;
    std::vector<SeedDisplayItem> _seeds;
    std::vector<std::string> _emptySlots;
};

} // namespace vg
