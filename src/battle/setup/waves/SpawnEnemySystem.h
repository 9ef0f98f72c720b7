#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Enemies.h"
#include "engine/ecs/System.h"

namespace vg {

class IViewSpawner;
class Random;
struct Enemy;
struct GameplayConfig;
struct SheetDatabase;
struct Skill;

/// The one way in for every enemy: takes its view from the pool and gives it the numbers and quirks of its kind.
class SpawnEnemySystem final : public System {
public:
    struct Deps {
        World& world;
        IViewSpawner& views;
        const SheetDatabase& tables;
        const GameplayConfig& config;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit SpawnEnemySystem(Deps deps)
        : System(deps.world), _deps(deps), _chapter(deps.mode.GetChapterMultipliers()) {}

    void OnUpdate(float deltaTime) override;

private:
    void SpawnEnemy(SpawnEnemyRequest& request);
    void SpawnChildEnemy(const SpawnChildEnemyRequest& request);

    const Enemy* FindEnemyRow(std::string_view enemyId) const;
    const Skill* TryGetSkillConfigForEnemyId(std::string_view enemyId) const;
    int ScaleByChapter(int damage, float multiplier) const;

    void ConfigureEnemyComponents(Entity enemy, const Enemy& row, Vec2 position, EnemyMultipliers multipliers);
    void AddShot(Entity enemy, const Enemy& row, float skillMult);
    void AddQuirks(Entity enemy, std::string_view enemyId, float damageMultiplier);
    void AddChildQuirks(Entity enemy, std::string_view enemyId, float mult);
    void PrepareBoss(Entity boss, const Enemy& row);

    Deps _deps;
    EnemyMultipliers _chapter;
    Filter<> _freshEnemies{_world, With<FreshlySpawnedComponent>};
};

} // namespace vg
