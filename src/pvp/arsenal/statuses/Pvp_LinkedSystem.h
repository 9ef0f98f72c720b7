#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

/// Links fighters struck by the chaining shots of linking gloves: while linked, a share of the damage a fighter takes
/// is dealt to each other linked fighter of its side. What is passed on is dealt straight to health, and so never
/// passes on again.
class Pvp_LinkedSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void ProcessDamagedEvents();
    void ProcessApplyLinkRequests();
    void TickTimers(float deltaTime);
    void SpreadTo(Entity source, int sourceTeam, int amount);

    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_LinkedComponent, Pvp_TeamComponent> _linked{_world, Without<Pvp_RevivingTagComponent>};
};

} // namespace vg
