#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class Animator;
class Camera;
class CameraView;
class Screen;
class Stage;

/// The tower behind the crates, filmed into the popup by a camera of its own: it climbs from floor to floor, opens
/// into treasure rooms, and crowns the top. The goblin that jumps out of a fail crate lives in the same studio.
class TreasureTowerBackgroundView final : public Behaviour {
public:
    struct Deps {
        Stage& stage;
        const Screen& screen;
    };
    TreasureTowerBackgroundView(Node& node, Deps deps);

    // Each plays its clip, settles into the idle that follows, and completes when the clip has played.
    Task<> PlayEntrance() { return PlaySequence("SkyScraper_enterance_seq", "SkyScraper_Floor_idle"); }
    Task<> PlayNextFloor() { return PlaySequence("SkyScraper_NextFloor", "SkyScraper_Floor_idle"); }
    Task<> PlayNextRoomEnter() { return PlaySequence("SkyScraper_Room_Enter", "SkyScraper_Room_idle"); }
    Task<> PlayNextRoomExit() { return PlaySequence("SkyScraper_Room_to_floor", "SkyScraper_Floor_idle"); }
    Task<> PlayTopFloorEnter() { return PlaySequence("SkyScraper_TopFloor_Enter", "SkyScraper_TopFloor_idle"); }
    Task<> PlayTopFloorReward() { return PlaySequence("SkyScraper_TopFloor_Reward", ""); }
    void PlayGoblinEntry();
    const Camera& GetCamera() const { return _towerCamera; }

private:
    void OnLateUpdate() override;
    void OnDestroy() override;
    Task<> PlaySequence(std::string clip, std::string idle);

    Deps _deps;
    Node& _studio;
    Animator& _tower;
    Animator& _goblin;
    Camera& _towerCamera;
    CameraView& _towerView;
    /// The studio's camera as drawn, for a screen of the reference shape.
    float _designedHalfHeight;
    float _fittedAspect = 0;
};

} // namespace vg
