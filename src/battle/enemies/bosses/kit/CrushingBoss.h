#pragma once

#include "battle/enemies/bosses/kit/Boss.h"
#include "battle/enemies/bosses/kit/BossMarkers.h"

#include <string>

namespace vg {

/// A crush, timed by the frames of its clip.
struct CrushPlan {
    std::string clip;
    float referenceLength = 0; ///< Of the clip at speed 1.
    float length = 0;          ///< The fall is played as if the whole clip were this long.
    int totalFrames = 0;
    int indicationFrame = 0; ///< A target starts to follow the hero.
    int translateFrame = 0;  ///< The boss, out of sight by now, follows too.
    int lockFrame = 0;       ///< The spot is fixed, and the fall begins.
    int impactFrame = 0;
    float settleTime = 0;
    float inset = 0; ///< From the arena's edge.
    std::string rotId;
    float rotRadius = 0;
    float rotDuration = 0;
    float rotDamageMultiplier = 1;

    [[nodiscard]] float Seconds(int frames, float clipLength) const;
};

/// A boss that can leap out of sight, come down on the hero, and leave the ground rotten.
class CrushingBoss : public Boss {
public:
    using Boss::Boss;

protected:
    /// Ends with the impact, and gives how long after its time the impact came. From here until it has recovered the
    /// boss shows no link.
    Task<float> Leap(CrushPlan plan);
    /// Takes what the impact was late off the time to recover.
    Task<> Recover(CrushPlan plan, float late);
    /// In the air it can't be touched, and shows no numbers or icons.
    virtual void SetAirborne(bool isAirborne);
    void StandDown() override;

private:
    GroundMarker& _crushIndicator = AddMarker<GroundMarker>("views/parts/crush_target");
    GroundMarker& _crushLock = AddMarker<GroundMarker>("views/parts/danger_circle");
    GroundMarker& _crushImpactFx = AddMarker<GroundMarker>("views/parts/impact");
    bool _isAirborne = false;
};

} // namespace vg
