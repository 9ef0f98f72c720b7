#include "combat/areas/views/InstallAreaViews.h"

#include "base/math/Math.h"
#include "combat/areas/views/AreaViews.h"
#include "combat/areas/views/StrikeViews.h"
#include "combat/areas/views/StrikeZoneViews.h"
#include "combat/common/AreaIds.h"
#include "combat/views/SpriteVfxOpacityController.h"
#include "combat/views/ViewCatalog.h"

namespace vg {
namespace {

ViewCatalog::Entry& AddBlast(ViewCatalog& views, std::string_view id, SpriteVfxKind kind) {
    return views.Add(std::string(id), [kind](Node& node) {
        node.Add<AreaSplashDamageView>();
        node.Add<SpriteVfxOpacityController>(kind);
    });
}

} // namespace

// Each view made ahead holds its memory for the whole battle, used or not: the counts are somewhat more than the
// busiest chapters have shown at once, and a pool that runs short grows.
void InstallAreaViews(ViewCatalog& views, float prewarmShare) {
    const auto share = [prewarmShare](int count) { return CeilToInt(static_cast<float>(count) * prewarmShare); };
    AddBlast(views, AreaIds::Splash, SpriteVfxKind::Splash).Prewarm(share(30));
    AddBlast(views, AreaIds::BeamSplash, SpriteVfxKind::Splash).Prewarm(share(16));
    AddBlast(views, AreaIds::CorpseExplosion, SpriteVfxKind::Corpse).Prewarm(share(960)).OnePerEnemy();
    AddBlast(views, "bullet_area_damage_joe_cluster", SpriteVfxKind::Splash).Prewarm(share(10));

    views.Add<PulseAreaDamageView, PurgeElementalVisualSwitcher>(std::string(AreaIds::Purge));
    views.Add<LightningStrikeView>(std::string(AreaIds::Lightning)).Prewarm(share(24));
    views.Add<MeteorStrikeView>(std::string(AreaIds::Meteor)).Prewarm(share(12));
    views.Add<MeteorStrikeRotView>(std::string(AreaIds::MeteorCrater)).Prewarm(share(48));
    views.Add<BulletRainRotView>(std::string(AreaIds::BulletRain)).Prewarm(share(2));

    views.Add<TimedBombView>("area_timed_bomb").Prewarm(share(40));
    // What rotting enemies leave as they fall lies longer than the others.
    views.Add<RotView>("area_rot").Prewarm(share(320));
    for (const char* id : {"bullet_rot", "rot_area"})
        views.Add<RotView>(id).OrPrefab("views/area_rot").Prewarm(share(128));
    for (const char* id : {"area_mini_charger_burst", "area_charge_burst", "area_rock_burst"})
        views.Add<RotBurstView>(id).OrPrefab("views/area_burst").Prewarm(share(10));
}

} // namespace vg
