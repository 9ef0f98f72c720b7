#include "pvp/systems/Pvp_CleanupSystem.h"

#include "pvp/components/Fighters.h"

namespace vg {

void Pvp_CleanupSystem::OnUpdate(float deltaTime) {
    for (auto [entity, timed] : _timed) {
        timed.countdown -= deltaTime;
        if (timed.countdown > 0) continue;
        timed.countdown = 0;
        _world.Add<IsDestroyedComponent>(entity); // Released from the next pass on, once the commit shows it.
    }
    int released = 0;
    for (auto [entity, destroyed] : _destroyed) {
        if (released++ == BatchSize) break;
        _world.Remove<IsDestroyedComponent>(entity);
        if (const auto* release = _world.Find<ReleaseComponent>(entity); release && release->releasableRef) {
            // A view taken from its pool again must start without a stale owner.
            _world.Remove<Pvp_BulletOwnerComponent, TimedDeathComponent>(entity);
            release->releasableRef->Release();
        } else {
            _world.Destroy(entity);
        }
    }
}

} // namespace vg
