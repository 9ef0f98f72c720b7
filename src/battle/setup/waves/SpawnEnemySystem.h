#pragma once

#include "base/text/Interned.h"
#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Enemies.h"
#include "config/tuning/EnemyQuirks.h"
#include "engine/ecs/System.h"

#include <map>
#include <string>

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
    explicit SpawnEnemySystem(Deps deps);

    void OnUpdate(float deltaTime) override;

private:
    void SpawnEnemy(SpawnEnemyRequest& request);
    void SpawnChildEnemy(const SpawnChildEnemyRequest& request);

    /// What a kind does beside its numbers, read off its row when the battle starts.
    struct EnemyKind {
        InternedName projectile;
        EnemyQuirk quirk;
        bool quirkInHalves = false;
    };
    const EnemyKind& KindOf(const Enemy& row);

    const Enemy* FindEnemyRow(std::string_view enemyId) const;
    const Skill* TryGetSkillConfigForEnemyId(std::string_view enemyId) const;
    int ScaleByChapter(int damage, float multiplier) const;

    void ConfigureEnemyComponents(Entity enemy, const Enemy& row, Vec2 position, EnemyMultipliers multipliers);
    void AddShot(Entity enemy, const Enemy& row, const EnemyKind& kind, float skillMult);
    void AddQuirk(Entity enemy, const EnemyQuirk& quirk, float damageMultiplier);
    void AddQuirkOfHalf(Entity enemy, const EnemyQuirk& quirk, float mult);
    void PrepareBoss(Entity boss, const Enemy& row);

    Deps _deps;
    EnemyMultipliers _chapter;
    std::map<std::string, EnemyKind, std::less<>> _kinds;
    Filter<> _freshEnemies{_world, With<FreshlySpawnedComponent>};
};

} // namespace vg
