#pragma once

#include "base/Guard.h"
#include "base/container/Handler.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "platform/analytics/UIAnalytics.h"

#include <cstdint>

namespace vg {

class AvatarUI;
class AvatarUnlockService;
class EnergyHandler;
class EnergyRepo;
class EnergyService;
class HeaderOverlay;
class HeroDataRepo;
class IPlayerStatService;
class InventoryDataRepo;
class Label;
class LocalPlayerProfileHandler;
class PlayerDataRepo;
class ProfileService;
class Router;
enum class ShopSection;
struct SheetDatabase;

/// The strip at the top of the menu: who the player is, and what they have to spend.
class HeaderController final : public Behaviour {
public:
    struct Deps {
        const SheetDatabase& tables;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        EnergyRepo& energyRecord;
        HeroDataRepo& heroes;
        EnergyService& energy;
        ProfileService& profile;
        AvatarUnlockService& avatars;
        IPlayerStatService& stats;
        Factory<EnergyHandler> energyPopup;
        Factory<LocalPlayerProfileHandler> profilePopup;
        HeaderOverlay& overlay;
        Router& router;
    };
    HeaderController(Node& node, Deps deps);

private:
    void OnLateUpdate() override;

    void UpdatePlayerInfo();
    void UpdateLevelProgress();
    void UpdateEnergy();
    void UpdateRefillTimer();
    void OnEnergyButtonClicked();
    void OnProfileButtonClicked();
    void OnGemsButtonClicked();
    void OnCoinsButtonClicked();
    void GoToShop(ShopSection section, UIAnalytics::Tap tapName);
    void SetRaised(bool raised, bool ease);

    Deps _deps;
    AvatarUI& _avatar;
    Label& _coinText;
    Label& _gemText;
    Label& _energyText;
    Label& _energyRefreshTimerText;
    /// Working out the combat power is too dear for every frame, or for every coin of a payout.
    bool _isPlayerInfoStale = true;
    Guard _lift;
    Tween _overlayFade;
    // What the labels show, so that each is written only when it changes.
    std::int64_t _lastDisplayedCoins = -1;
    std::int64_t _lastDisplayedGems = -1;
    int _lastDisplayedEnergy = -1;
    int _lastDisplayedMaxEnergy = -1;
    int _lastTimerMinutes = -1;
    int _lastTimerSeconds = -1;
};

} // namespace vg
