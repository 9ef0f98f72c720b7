#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class CoinCavePopup;
class CoinCaveService;
class GameModeSelector;
class IAdFreeOffer;
class PopupLoader;
class Router;
class SceneTransitionController;
struct CoinCavePopupData;

/// One visit to the coin cave's popup. Its `Execute` completes when the popup closes, by a close button or by play.
class CoinCaveHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        CoinCaveService& cave;
        IAdFreeOffer& adFree;
        GameModeSelector& modes;
        SceneTransitionController& transitions;
        Factory<BasicRewardHandler> rewards;
        Router& router;
    };
    explicit CoinCaveHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    CoinCavePopupData BuildPopupData();
    /// Only while this opening of the popup lasts: after a reward display or an advert it may be over.
    void RefreshDisplay();
    void Toast(std::string_view key);

    void HandleIncrease();
    void HandleDecrease();
    Task<> HandleRaid();
    void HandlePlay();
    Task<> HandleWatchAd();

    Deps _deps;
    CoinCavePopup* _popup = nullptr;
    bool _isOpen = false;
    /// From a raid's grant until its rewards have been shown.
    bool _isBusy = false;
    int _currentDifficulty = 0;
    int _maxSelectable = 0;
    int _maxBeaten = 0;
};

} // namespace vg
