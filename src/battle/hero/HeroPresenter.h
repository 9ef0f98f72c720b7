#pragma once

#include "battle/context/IHeroPresenter.h"

namespace vg {

class BodyGunMovement;
class Camera;
class HeroEffects;
class PlayerView;
struct GameplayConfig;
struct PlayerConfig;
struct RunLoadout;

/// Puts the player's hero into the battle, with the camera on it, and plays its fall and its return for the run.
class HeroPresenter final : public IHeroPresenter {
public:
    struct Deps {
        const RunLoadout& loadout;
        const PlayerConfig& player;
        const GameplayConfig& gameplay;
        Camera& camera;
    };
    explicit HeroPresenter(Deps deps) : _deps(deps) {}

    void SpawnCharacter(Node& parent) override;
    Task<> PlayDeathAsync(int coinBurstIndex) override;
    Task<> PlayUndeathAsync(RevivalSource source) override;
    void ShowTutorialTooltip() override;
    void HideTutorialTooltip() override;

private:
    Deps _deps;
    // All on the hero's node, which lasts as long as the battle.
    PlayerView* _view = nullptr;
    BodyGunMovement* _rig = nullptr;
    HeroEffects* _effects = nullptr;
};

} // namespace vg
