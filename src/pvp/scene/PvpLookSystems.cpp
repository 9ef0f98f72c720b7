/*
 * Puts the effect systems in the update pass, in this order, and the view system in the late pass,
 * which comes after.
 */
#include "pvp/scene/PvpLookSystems.h"

#include "combat/views/FxSystems.h"
#include "combat/views/IViewSpawner.h"
#include "pvp/scene/Pvp_EntityViewSystem.h"
#include "pvp/sim/PvpSystems.h"

namespace vg {

void AddPvpLookSystems(PvpSystems& systems, IViewSpawner& views) {
    systems.Update<FxOwnerLifecycleSystem>();
    systems.Update<SpawnFxSystem>(views);
    systems.Update<FxStateSystem>();
    systems.Late<Pvp_EntityViewSystem>();
}

} // namespace vg
