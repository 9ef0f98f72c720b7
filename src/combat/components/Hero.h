#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"

#include <cstdint>
#include <string>

namespace vg {

class Node;
class RigidBody;

/// Marks the entity that the player plays.
struct PlayerTagComponent {};
struct PlayerBodyComponent {
    Node* transform = nullptr;
    RigidBody* rigidbody2D = nullptr;
};
/// The box in which enemies hurt the hero by touch.
struct PlayerCollisionComponent {
    Vec2 boundingBox;
    Vec2 boundingBoxOffset;
    LayerMask layerMask = 0;
};
/// The way the hero last walked.
struct PlayerLastDirectionComponent {
    Vec2 direction{1, 0};
};
struct MouthComponent {
    std::string mouthId;
};

/// The run's statistics.
struct GameDataComponent {
    int coinsCollected = 0;
    int totalKillCount = 0;
    int bossKillCount = 0;
    int totalDamageDealt = 0;
    OrderedMap<InternedName, int> killsByEnemyId; ///< Interned: the first kill of a kind doesn't copy its id.
    int boxesBroken = 0;
    int magnetsUsed = 0;
    int bombsUsed = 0;
    int meatsUsed = 0;
    int heroSkillUseCount = 0;
};
struct AddCoinsRequest {
    int amount = 0;
};

enum class BarDisplayMode { Xp, Boss };

/// What the bar at the top of the screen shows.
struct BarDisplayComponent {
    BarDisplayMode mode = BarDisplayMode::Xp;
    std::string bossName;
    float bossHealthNormalized = 0;
    Entity currentBoss;
    /// A boss that splits shares one bar among its pieces, counted in the three totals below.
    bool isMultiBoss = false;
    std::int64_t totalMaxHealth = 0;
    std::int64_t currentRemainingHealth = 0;
    std::int64_t lastActualHealth = 0;
};

// Experience, items and bargains.

struct XPLevelsComponent {
    float xp = 0;
};
struct XPPlayerComponent {
    float bargainXpMultiplier = 1;
    float ironRuneMultiplier = 1;

    [[nodiscard]] float GetXpMultiplier() const { return bargainXpMultiplier * ironRuneMultiplier; }
};

struct RerollComponent {
    int remainingRerolls = 0;
    int bonusRerolls = 0; ///< Free in every choice, and so never used up.
    int adGivenRerolls = 0;

    [[nodiscard]] int GetTotalRerolls() const { return remainingRerolls + bonusRerolls; }
    [[nodiscard]] bool HasAdReroll() const { return adGivenRerolls > 0; }
    /// `rerollIndex` counts the rerolls of one choice from 1.
    void SpendReroll(int rerollIndex) {
        if (rerollIndex > bonusRerolls) --remainingRerolls;
    }
    void ConsumeAdReroll() {
        if (HasAdReroll()) --adGivenRerolls;
    }
};

/// Gives the hero an item.
struct ItemRequest {
    std::string itemId;
};
/// How many of the hero's items are of each type.
struct SkillTypeComponent {
    int weapon = 0;
    int elemental = 0;
    int crit = 0;
    int area = 0;
};

struct PlayerBargainComponent {
    int acceptedBargainCount = 0;
};
struct BargainerTagComponent {
    Vec2 worldPosition;
};
struct SpawnBargainerRequest {};
struct BargainAcceptedRequest {
    std::string bargainId;
};
struct BargainPairAcceptedRequest {};

// Items that act on the enemies the hero hurts.

struct VampireComponent {
    float healMultiplier = 0;
};
struct KatanaComponent {
    float babyMultiplier = 0;
};
struct CorpseExplosionComponent {
    float damagePercentage = 0;
};
struct PurgeComponent {};

} // namespace vg
