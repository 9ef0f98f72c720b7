/*
 * Turns rows of scripted events into entities once their wave group has an active wave, then takes
 * each from waiting through firing to running. An update first marks newly arrived enemies with
 * the event that sent them, next creates the events of a new group, and last updates the events,
 * new ones included. Enemies are asked for through SpawnEnemyRequest, and the link to the event
 * travels in its metadata, because the enemy's entity isn't known when the request is made.
 * Without a progress component nothing runs.
 */
#include "battle/setup/waves/TriggerEventSystem.h"

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/setup/waves/SpawnRing.h"
#include "config/tables/EnemyRows.h"

#include <ranges>

namespace vg {

void TriggerEventSystem::OnUpdate(float deltaTime) {
    const EnhancedWaveProgressComponent* progress = _progress.Single();
    if (!progress) return;

    for (auto [enemy, fresh] : _freshEnemies)
        if (const Entity trigger = fresh.metadata.triggeredMetaData.triggerEntity)
            _world.Set(enemy, TriggerEnemyComponent{trigger});

    // Emptied in each update, since an event left here would be updated twice: from this list and
    // through the filter.
    _createdEvents.clear();
    if (progress->currentWaveNumber != _lastPreparedGroup) CreateEventsOf(progress->currentWaveNumber);
    // The events made just now are the newest, and the filter finds them only from the next update on.
    for (const Entity trigger : _createdEvents | std::views::reverse)
        Update(trigger, _world.Get<TriggerEventComponent>(trigger), deltaTime);
    for (auto [trigger, event] : _events) Update(trigger, event, deltaTime);
}

void TriggerEventSystem::Update(Entity trigger, TriggerEventComponent& event, float deltaTime) {
    if (!event.hasTriggered && IsDue(*event.row)) Fire(trigger, event);
    if (event.hasTriggered) Run(trigger, event, deltaTime);
}

// A boss's group has no waves yet during its alert, and is tried again until it has.
void TriggerEventSystem::CreateEventsOf(int waveGroup) {
    // The first active wave found becomes the parent that lends the event's enemies its
    // multipliers. An event keeps a pointer to its row, so the mode's rows must stay in place
    // while events exist.
    for (auto [waveEntity, wave] : _waves) {
        if (wave.waveGroup != waveGroup || !wave.IsActive()) continue;
        for (const TriggerEvent& row : _deps.mode.GetActiveTriggerEvents())
            if (row.wave == waveGroup)
                _createdEvents.push_back(_world.CreateWith(TriggerEventComponent{
                    &row, waveEntity, DrawFlyDirection(_deps.random, row.enemyId, row.spawnAngle)}));
        _lastPreparedGroup = waveGroup;
        return;
    }
}

bool TriggerEventSystem::IsDue(const TriggerEvent& row) const {
    // An event with nothing to send stays unfired.
    if (row.triggerType != "kill_count" || (row.enemyId.empty() && row.eliteEnemyId.empty())) return false;
    // Kills add up over the group's waves: 12 in one and 8 in another meet a triggerValue of 20.
    int kills = 0;
    for (auto [entity, wave] : _waves)
        if (wave.waveGroup == row.wave) kills += wave.killedEnemyCount;
    return kills >= row.triggerValue;
}

void TriggerEventSystem::Fire(Entity trigger, TriggerEventComponent& event) {
    const TriggerEvent& row = *event.row;
    event.hasTriggered = true;
    event.lastSpawnTime = -row.spawnFrequency; // The first of a stream comes at once.
    if (!row.eliteEnemyId.empty()) Spawn(trigger, event, true);
    while (row.spawnFrequency == 0 && event.spawnedCount < row.enemiesToSpawn) SpawnRegular(trigger, event);
}

void TriggerEventSystem::Run(Entity trigger, TriggerEventComponent& event, float deltaTime) {
    const TriggerEvent& row = *event.row;
    event.eventElapsedTime += deltaTime;
    if (row.eventDuration > 0 && event.eventElapsedTime >= row.eventDuration) {
        // Taken in every update after the time is up, so an enemy still on its way at the deadline
        // goes once it carries its mark.
        for (auto [enemy, sender] : _eventEnemies)
            if (sender.triggerEntity == trigger) _world.Add<IsDestroyedComponent>(enemy);
    } else if (row.spawnFrequency > 0 && event.spawnedCount < row.enemiesToSpawn &&
               event.eventElapsedTime - event.lastSpawnTime >= row.spawnFrequency) {
        SpawnRegular(trigger, event);
    }
}

void TriggerEventSystem::SpawnRegular(Entity trigger, TriggerEventComponent& event) {
    if (!event.row->enemyId.empty()) Spawn(trigger, event, false);
    event.lastSpawnTime = event.eventElapsedTime;
    // Counted even with no enemyId, or the loop in Fire would never end for a row that sends just
    // an elite.
    ++event.spawnedCount;
}

void TriggerEventSystem::Spawn(Entity trigger, const TriggerEventComponent& event, bool isElite) {
    const TriggerEvent& row = *event.row;
    const std::string& baseId = isElite ? row.eliteEnemyId : row.enemyId;
    const std::string enemyId = isElite ? baseId + std::string(Enemy::EliteSuffix) : baseId;
    EnemySpawnMetadata metadata{.lootConfig = isElite ? row.loot : "",
                                .isElite = isElite,
                                .eliteBaseId = enemyId,
                                .triggeredMetaData = {trigger}};
    // The base id is tested, since the suffix would keep an elite fly from matching. The heading
    // was drawn for the row's enemyId, so an elite fly gets one only if that is a fly too.
    AimIfFly(metadata, baseId, event.flyDirection);

    const MovementComponent* hero = _hero.Single();
    const Vec2 position =
        PointOnRing(_deps.random, hero ? hero->worldPosition : Vec2{}, row.spawnDistance, row.spawnAngle);
    const auto& wave = _world.Get<EnhancedWaveStateComponent>(event.parentWaveEntity);
    _world.Publish(SpawnEnemyRequest{enemyId, _deps.area.ClampPosition(position), wave.hpMult, wave.damageMult,
                                     std::move(metadata)});
}

} // namespace vg
