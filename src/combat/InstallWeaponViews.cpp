#include "combat/InstallWeaponViews.h"

#include "combat/melee/MeleeSwingView.h"
#include "combat/orbitals/OrbitalKinds.h"
#include "combat/orbitals/OrbitalView.h"
#include "combat/skills/ElvenArcherView.h"
#include "combat/skills/ShadowView.h"
#include "combat/views/ViewCatalog.h"

namespace vg {

void InstallWeaponViews(ViewCatalog& views) {
    views.Add<OrbitalView>("orbital_*").Prewarm(24);
    views.Add<OrbitalView, KatanaElementVisualView>(std::string(KatanaViewId)).Prewarm(12);
    views.Add<OrbitalView, ShieldOrbitalDamageVisualView>(std::string(OrbitalKindOf(OrbitalEffectType::Shield).viewId))
        .Prewarm(12);
    views.Add<MeleeSwingView>("melee_swing*").Prewarm(6);
    views.Add<ElvenArcherView>("elven_archer_*");
    views.Add<ShadowView>("shadow");
}

} // namespace vg
