#pragma once

#include "battle/levelups/modal/EncounterView.h"
#include "battle/levelups/train/LuckyTrainResultPopup.h"
#include "battle/levelups/train/LuckyTrainStates.h"
#include "battle/levelups/train/LuckyTrainUtil.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class CosmeticRandom;
class ItemPoolManager;
class Random;
class World;
struct AutoPlayConfigSo;
struct ItemIconDatabaseSo;
struct LuckyTrainItemBackgroundSo;
class LuckyTrainMachine;
class Router;

/// One card of the ring.
class LuckyTrainItemController final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void UpdateView(std::string_view icon, std::string_view background);
    void PlaySelectionEffect(std::string_view selectedBackground);
};

/// Acts out a ride: glows run round a ring of items and come to rest on those that were won, while the coins count up.
/// One popup serves every ride of a battle: it waits inactive between rides, and each showing sets it up afresh.
class LuckyTrainPopup final : public EncounterView {
public:
    struct Deps {
        const LuckTrainAnimationConfig& config;
        const LuckyTrainItemBackgroundSo& backgrounds;
        const ItemIconDatabaseSo& icons;
        CosmeticRandom& random;
        Router& router;
    };
    /// What of the battle a ride draws on: its random numbers for the outcome, and its world for the hero's iron rune
    /// and for auto-play.
    struct Battle {
        Random& random;
        World& world;
    };
    /// The analytics of a ride: the items won, the coins and the ids of the items.
    struct AnalyticsData {
        int itemCount = 0;
        int coinCount = 0;
        std::vector<std::string> itemIds;
    };

    LuckyTrainPopup(Node& node, Deps deps, Battle battle);

    void Initialize(ItemPoolManager& pool) { _itemPoolManager = &pool; }
    void SetAutoPlayConfig(const AutoPlayConfigSo* config) { _autoPlayConfig = config; }
    /// The items that the hero holds, which the ring draws from, and whether the rides are the tutorial's.
    void UpdateGameState(std::vector<std::string> playerItems, bool isTutorial);

    /// Draws the ride and opens; nothing while open or without an item pool.
    void Show();
    /// Scales away, and then waits inactive for the next ride.
    void Hide();
    void Toggle() { _isShowing ? Hide() : Show(); }
    bool IsShowing() const { return _isShowing; }
    LuckyTrainReward PredeterminedReward() const { return _draw.reward; }
    /// Where the ride's show stands: at rest from the opening, then playing the outcome until the next opening.
    LuckyTrainState CurrentState() const { return _currentState->CheckTransition(); }
    int PredeterminedItemIndex() const { return _draw.headIndex; }

    AnalyticsData GetAnalyticsData() const;
    /// The items won and the coins; none without a strip.
    LuckyTrainResultPopupData GenerateResultData() const;
    /// How long the result waits for auto-play's claim: none without an auto-play config.
    float GetAutoClaimDelaySeconds() const;

    // What the two buttons do. Each does nothing out of turn.
    void StartSpin();
    void SkipSpin();
    /// Auto-play's press of the start button, which sounds as a tap on it does.
    void PressStart();

    // Told as the ride goes; each may be empty.
    std::function<void()> OnSpinStarted;
    std::function<void()> OnSpinCompleted;
    std::function<void()> OnSkipped;
    /// Once, when the popup has gone after `Hide`.
    std::function<void()> OnCompleted;

private:
    friend class SpawnState;
    friend class SelectedState;
    enum class Phase { Closed, Ready, Spinning, Stopped };

    /// Leaves the present state, if any, for `next`.
    void EnterState(LuckyTrainState next);
    // What the states do with the show.
    void PlayIdle();
    /// Starts the show of `reward` and counts the coins up over it and the trail's slowing.
    void PlayOutcome(LuckyTrainReward reward);
    void ShowOutcomeAtOnce();
    void StopShow();

    void OnUpdate() override;
    bool IsSpinning() const { return _phase == Phase::Spinning; }
    void Draw();
    void ResetLooks();
    void FillStrip();
    void PressButtonsLater();
    /// Counts the coins up from 0 to the prize over `seconds`, the counter bouncing as it goes.
    void StartCoinAnimationWithDuration(float seconds);
    /// Shows the prize at once.
    void StopCoinAnimation();
    void PlaceGlows(int head);
    void BrightenGlows(LuckyTrainReward stage);
    void Stop(bool skipped);
    void HideGlowsBeyond(int count);
    /// Lights the cards won one after another, from the head card back.
    void PlaySequentialSelection(int count, float interval);
    void ShowSelectedItemsInstantly(int count);
    void Reveal(int behindHead);

    Deps _deps;
    Battle _battle;
    ItemPoolManager* _itemPoolManager = nullptr;
    const AutoPlayConfigSo* _autoPlayConfig = nullptr;
    std::vector<std::string> _playerItems;
    bool _isTutorialMode = false;
    /// The tutorial's first rides show each outcome in turn, once in a battle.
    int _tutorialRewardCounter = 0;
    bool _isShowing = false;
    bool _isAutoPlay = false;
    Phase _phase = Phase::Closed;
    LuckyTrainDraw _draw;
    std::optional<GlowTrail> _trail;
    LuckyTrainMachine& _machine;
    LuckyTrainStates _states;
    LuckyTrainStateBase* _currentState = nullptr;
    std::span<Node* const> _slots = Find("items").Children();
    /// Where the glows wait between rides: a won card takes its glow along while it shows.
    Node& _glowHome = Find("glows");
    std::vector<Node*> _glows{_glowHome.Children().begin(), _glowHome.Children().end()};
    /// As the prefab gives them, before a ride brightens them.
    std::vector<float> _glowAlphas;
    Node& _container = Find("popupContainer");
    Node& _coinParent = Find("coinParent");
    Tween _coinCount;
    Tween _autoPlay;
};

} // namespace vg
