/*
 * Registers the bullet looks table and, for each projectile id, the view and extra looks that make
 * up its node, with a prewarmed pool. The DealerView comes first in each list, and the looks after
 * it refine what it shows.
 */
#include "combat/shots/views/InstallBulletViews.h"

#include "combat/shots/BulletIds.h"
#include "combat/shots/views/BeamLooks.h"
#include "combat/shots/views/BulletConfigRegistry.h"
#include "combat/shots/views/BulletLooks.h"
#include "combat/shots/views/GrenadeBulletView.h"
#include "combat/shots/views/LeanBulletView.h"
#include "combat/shots/views/RigidbodyBulletView.h"
#include "combat/views/ViewCatalog.h"
#include "config/loading/DesignerAsset.h"

namespace vg {

void InstallBulletViews(Scope& services, ViewCatalog& views) {
    AddDesignerAsset<BulletConfigRegistry>(services, "BulletConfigRegistry");

    // Half as many again as the busiest chapters have in flight at once; a pool that runs short grows.
    views.Add<LeanBulletView, BulletSpriteSwitcher, BulletMaterialSwitcher>(std::string(BulletIds::Plain)).Prewarm(192);
    // Both extra looks permit following alone: the beam handler reports Updates::Alone and the
    // animator Updates::None.
    views.Add<LeanBulletView, BulletBeamHandler, LightningBeamAnimator>(std::string(BulletIds::Beam)).Prewarm(160);
    views.Add<GrenadeBulletView>("cluster_bomb").Prewarm(10);

    views.Add<LeanBulletView>("skill_shoot_*").Prewarm(30);
    views.Add<LeanBulletView>("enemy_bullet").Prewarm(40);
    views.Add<LeanBulletView, BulletRotation>("enemy_sheriff_projectile").Prewarm(30);
    // These two are moved by physics and not by the bullet systems; the second also ends on
    // contact with chosen layers.
    views.Add<RigidbodyBulletView, BulletRotation>("bullet_rigidbody").Prewarm(40);
    views.Add<RigidbodyBulletView, DestroyOnCollisionBullet>("bullet_rigidbody_wall_collision").Prewarm(40);
}

} // namespace vg
