/*
 * Chooses by view id which component a viewless entity needs, so that combat rules find the same
 * component to fill as they would on an entity with its view.
 */
#include "pvp/sim/PlainEntities.h"

#include "combat/common/AreaIds.h"
#include "combat/components/Areas.h"
#include "combat/skills/ClusterGrenade.h"
#include "combat/skills/Incinerate.h"

#include <algorithm>
#include <array>

namespace vg {
namespace {

/// The zones whose views bring a circle of their own.
constexpr std::array<std::string_view, 6> CircleIds = {
    AreaIds::Splash,          AreaIds::BeamSplash, ClusterGrenade::ClusterSplashViewId,
    AreaIds::CorpseExplosion, AreaIds::Rot,        AreaIds::Purge};

} // namespace

// At most one component is added, by the first branch that matches. An id listed nowhere here
// leaves the entity bare, so a new area whose rule fills a component needs its own entry.
void AddViewParts(World& world, Entity entity, std::string_view id) {
    if (std::ranges::find(CircleIds, id) != CircleIds.end())
        world.Add<AreaOfEffectComponent>(entity);
    else if (id == AreaIds::MeteorCrater)
        world.Add<MeteorStrikeRotComponent>(entity);
    else if (id == AreaIds::BulletRain)
        world.Add<BulletRainRotComponent>(entity);
    else if (id == AreaIds::Meteor)
        world.Add<MeteorStrikeComponent>(entity);
    else if (id == AreaIds::Lightning)
        world.Add<LightningStrikeComponent>(entity);
    else if (id == Incinerate::ConeViewId)
        world.Add<BlazeConeComponent>(entity);
}

} // namespace vg
