#pragma once

#include "battle/enemies/bosses/kit/BossMarkers.h"
#include "combat/components/Areas.h"
#include "engine/ecs/EntityProvider.h"

namespace vg {

/// A ball of acid that flies in an arc to a marked spot and leaves a puddle there, whatever has become of the slug.
class SlugAcidBallView final : public EntityProvider {
public:
    static constexpr std::string_view ViewId = "slug_acid_ball";

    using EntityProvider::EntityProvider;

    void Throw(Vec2 from, SpawnRotRequest puddle, float seconds, float arcHeight) {
        Spawn(Fly(from, std::move(puddle), seconds, arcHeight));
    }

private:
    Task<> Fly(Vec2 from, SpawnRotRequest puddle, float seconds, float arcHeight);

    Node& _ball = Find("ball");
    GroundMarker& _landingIndicator = Find("marker").Add<GroundMarker>();
};

} // namespace vg
