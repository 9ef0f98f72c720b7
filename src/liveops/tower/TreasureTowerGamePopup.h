#pragma once

#include "base/math/Color.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class Router;
class TreasureTowerBackgroundView;
class TreasureTowerCardView;
struct TreasureTowerViewConfigSo;

/// One crate as the popup draws it.
struct TreasureTowerCardViewData {
    int gemCost = 0;
    /// None for a fail crate, and for a crate that holds nothing.
    std::optional<RewardItemData> reward;
    bool isFail = false;
    bool isCardHidden = true;
    bool isBuyButtonActive = false;
    bool isEnabled = true;
    /// The goblin shows on the open fail crate.
    bool goblinPanelActive = false;
    std::string crateSprite;
    Color particleColor;
};

struct TreasureTowerGamePopupData {
    std::vector<TreasureTowerCardViewData> cards;
    int currentLevelIndex = 0;
    bool continueButtonActive = false;
    bool claimButtonActive = false;
    bool claimEndButtonActive = false;
    bool leaveButtonActive = false;
    bool reviveButtonActive = false;
    /// Equal rewards merged, in the order they first came.
    std::vector<RewardItemData> aggregatedRewards;
    int failCount = 0;
    int revivePrice = 0;
    int protectionCount = 0;
    /// The room type of each floor, ground floor first.
    std::vector<std::string> floors;
    std::string nextBigLevelText;

    std::function<void(int)> onCardSelected{};
    std::function<void()> onContinue{};
    std::function<void()> onClaim{};
    std::function<void()> onClaimEnd{};
    std::function<void()> onLeave{};
    std::function<void()> onRevive{};
    std::function<void()> onInfo{};
};

/// The screen of one tower run: the floor strip, the crates of the floor over the climbing tower, what the run has
/// gathered, and the buttons of the moment. It keeps no rules; the run's states say when each part plays.
class TreasureTowerGamePopup final : public PopupBase<TreasureTowerGamePopupData> {
public:
    static constexpr PopupKey Key = "Popup_TreasureTowerGame";

    struct Deps {
        const TreasureTowerViewConfigSo& config;
        Router& router;
    };
    TreasureTowerGamePopup(Node& node, Deps deps);

    TreasureTowerBackgroundView& Background() { return _background; }

    /// Takes a record for the next animation to read, without drawing it.
    void SetViewData(const TreasureTowerGamePopupData& data);
    void RefreshView();
    void RefreshActionButtons();
    /// A new floor: the crates come back and fade in, and the strip moves on.
    void UpdateLevel(int index);
    void SetCardGoblinActive(int index, bool active);
    void WiggleChests();
    void StopAndResetChestWiggles();
    void PlayRevive();

    Task<> PlayChoose(int index);
    Task<> PlayBuy(int index);
    Task<> PlayFail(int index);
    Future<> FadeInAll(float duration) { return FadeGroup(Find("content"), 1, duration); }
    Future<> FadeOutAll(float duration) { return FadeGroup(Find("content"), 0, duration); }
    Future<> FadeInCrates(float duration) { return FadeGroup(Find("crates"), 1, duration); }
    Future<> FadeOutCrates(float duration) { return FadeGroup(Find("crates"), 0, duration); }

private:
    void OnShow(const TreasureTowerGamePopupData& data) override;
    void UpdateAggregatedRewards();
    void DrawFloorStrip();
    /// Over `duration`, or at once for 0.
    void ScrollStripTo(int index, float duration);
    Future<> FadeGroup(Node& group, float alpha, float duration);
    Task<> OpenAndCollect(int index, bool openOthers);
    Task<> FlyToRewards(int index);
    void DeactivateDisabledCards();
    void SnapCrates();
    TreasureTowerCardView* CardAt(int index);
    Task<> PlayGoblinEntry();
    /// Hides the fail overlay, and puts the goblin's panel back in its place on it.
    void HideFailOverlay();

    /// Where the goblin's panel rests on the fail overlay: found once, the first time that the overlay shows.
    struct GoblinHome {
        Vec2 position;
        Vec2 scale;
        float worldHeight = 0;
    };

    Deps _deps;
    TreasureTowerBackgroundView& _background;
    std::vector<TreasureTowerCardView*> _cards;
    int _lastFailIndex = -1;
    std::optional<GoblinHome> _goblinHome;
    Tween _contentFade;
    Tween _cratesFade;
};

} // namespace vg
