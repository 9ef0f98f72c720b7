/*
 * Takes over the input once the player has let go of it for long enough and auto-play is on. The
 * direction from the modifiers goes into the same InputComponent that PlayerMovementSystem reads,
 * so walking needs no special case for it. The idle time and the switch are kept in an
 * AutoPlayComponent, on an entity that the constructor creates.
 */
#include "battle/hero/steering/AutoMoveSystem.h"

#include "base/container/Resolver.h"
#include "battle/hero/steering/PlayerMovementSystem.h"
#include "config/tuning/AutoPlayConfigSo.h"

namespace vg {

AutoMoveSystem::AutoMoveSystem(World& world, const AutoPlayConfigSo& config,
                               std::vector<std::unique_ptr<IAutoMoveModifier>> modifiers)
    : System(world),
      _config(config),
      _modifiers(std::move(modifiers)),
      _autoPlay(_world.Add<AutoPlayComponent>(_world.Create())) {}

std::unique_ptr<AutoMoveSystem> MakeAutoMoveSystem(Resolver& battle) {
    World& world = battle.Get<World>();
    const auto& config = battle.Get<AutoPlayConfigSo>();
    std::vector<std::unique_ptr<IAutoMoveModifier>> sources;
    sources.push_back(std::make_unique<AutoMoveCollectModifier>(world, config));
    sources.push_back(std::make_unique<AutoMoveEvadeModifier>(world, config));
    std::vector<std::unique_ptr<IAutoMoveModifier>> modifiers;
    // Collect and evade sit inside the steer, not beside it, so that their sum is smoothed as one
    // direction.
    modifiers.push_back(std::make_unique<AutoMoveSteerModifier>(world, config, std::move(sources)));
    return std::make_unique<AutoMoveSystem>(world, config, std::move(modifiers));
}

void AutoMoveSystem::OnUpdate(float deltaTime) {
    InputComponent* input = _input.Single();
    if (!input) return;
    if (IsSteering(input->direction)) {
        _autoPlay.autoMoveIdleTime = 0;
        return;
    }

    // Idle time also runs while auto-play is off, so switching it on after a pause longer than the
    // delay takes effect at once.
    _autoPlay.autoMoveIdleTime += deltaTime;
    if (!_autoPlay.isActive || _autoPlay.autoMoveIdleTime < _config.autoMoveIdleDelaySeconds) return;
    const Entity hero = _hero.First();
    if (!hero) return;
    Vec2 movement;
    for (const auto& modifier : _modifiers) movement = modifier->Modify(movement, hero, deltaTime);
    // Too short to point anywhere: the joystick's zero stands, and so does the hero.
    if (SqrLength(movement) >= 0.0001f) input->direction = movement;
}

} // namespace vg
