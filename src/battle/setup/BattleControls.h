/*
 * Declares the object behind the HUD's battle buttons, which joins the pause, analytics, player
 * data and world through references that must outlive it. It holds little of its own: the scope of
 * the pause menu, a view of the auto-play component and the speed switch.
 */
#pragma once

#include "base/container/Resolver.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IBattleControls.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"

namespace vg {

struct AutoPlayConfigSo;
class BaseWaveGameMode;
class AcquisitionLog;
class IPausePopupHandler;
class IGameEndHandler;
class IGameplayAnalytics;
class IPauseController;
class PlayerDataRepo;
struct RemoteConfig;
class Router;
struct RunLoadout;
struct SheetDatabase;

/// Answers the HUD's pause button and its switches for speed and auto-play.
class BattleControls final : public IBattleControls {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
        const RunLoadout& loadout;
        const AutoPlayConfigSo& autoPlayConfig;
        const RemoteConfig& remote;
        PlayerDataRepo& player;
        const AcquisitionLog& acquisitions;
        const SheetDatabase& tables;
        IPauseController& pause;
        IGameplayAnalytics& analytics;
        // The HUD needs these controls, and both of these need the HUD.
        Lazy<IPausePopupHandler> pausePopup;
        Lazy<IGameEndHandler> gameEnd;
        TaskScope& tasks;
        Router& router;
    };
    explicit BattleControls(Deps deps);

    void OnTogglePause() override;
    void OnSpeedUpToggled(bool isOn) override;
    void OnAutoSelectToggled(bool isOn) override;

    bool IsAutoPlayActive() const override;
    bool IsAutoSelectOn() const override;
    float CurrentSpeedStep() const override;

private:
    Task<> ShowPauseMenu();

    Deps _deps;
    // A scope apart from the one in the dependencies, so that cancelling the menu leaves other
    // tasks running.
    TaskScope _pauseMenu;
    // Must stay below the dependencies, since members are initialised in order of declaration and
    // this one reads the world from them.
    Filter<AutoPlayComponent> _autoPlay{_deps.world};
    bool _isSpeedUpOn = false;
};

} // namespace vg
