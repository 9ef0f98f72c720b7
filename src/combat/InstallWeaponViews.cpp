#include "combat/InstallWeaponViews.h"

#include "combat/melee/MeleeSwingView.h"
#include "combat/orbitals/OrbitalKinds.h"
#include "combat/orbitals/OrbitalView.h"
#include "combat/skills/ElvenArcherView.h"
#include "combat/skills/ShadowView.h"
#include "combat/views/ViewCatalog.h"

namespace vg {

void InstallWeaponViews(ViewCatalog& views) {
    // Of each kind, when it is first wanted. Even a hero stacked with orbits seldom has more than a few of one kind.
    views.Add<OrbitalView>("orbital_*").Prewarm(8);
    views.Add<OrbitalView, KatanaElementVisualView>(std::string(KatanaViewId)).Prewarm(12);
    views.Add<OrbitalView, ShieldOrbitalDamageVisualView>(std::string(OrbitalKindOf(OrbitalEffectType::Shield).viewId))
        .Prewarm(12);
    views.Add<MeleeSwingView>("melee_swing*").Prewarm(6);
    views.Add<ElvenArcherView>("elven_archer_*");
    views.Add<ShadowView>("shadow");
}

} // namespace vg
