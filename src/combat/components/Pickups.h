#pragma once

#include "base/containers/SmallVector.h"
#include "base/math/Vec2.h"
#include "combat/components/ChestTier.h"
#include "engine/ecs/Entity.h"

#include <array>
#include <string>

namespace vg {

// How every pickup comes to the hero.

/// How far a pickup is on its way to the hero: lying still, hopping away, or pulled in.
enum class MagnetMovementState { None, Retreat, Attraction };

/// A pickup lies still, hops away from the hero, and is then pulled in. While it lies still its view sets
/// `currentPosition`; after that the view follows it.
struct MagnetMovementComponent {
    Vec2 currentPosition;
    Vec2 attractionForce;
    Vec2 targetPosition;
    float attractionSpeed = 0;
    float collectionThreshold = 0;
    MagnetMovementState movementState = MagnetMovementState::None;
    float retreatStartTime = 0;
    Vec2 retreatDirection;
    float retreatDistance = 0;
    Vec2 retreatOriginPosition;
    bool forceRetreat = false; ///< Sets off after the delay, however far the hero is.
    float forceRetreatDelayTimer = 0;
};
/// The magnet's wider reach and stronger pull apply to this pickup.
struct MagnetableComponent {};

/// On the hero: the magnet's factor on the pickup radius.
struct MagnetPickupComponent {
    float multiplier = 1;
    float targetMultiplier = 1;
};
/// On the hero: the factor on the pickup radius that grows through the run.
struct LinearPickupComponent {
    float multiplier = 1;
};

// Each kind has the component of the pickup, that of whatever drops it, and requests to spawn and to collect it.

enum class XPCategory { Small, Medium, Big, Premium };
BOOST_DESCRIBE_ENUM(XPCategory, Small, Medium, Big, Premium)

/// The view of an experience gem.
class IXPUpdateable {
public:
    virtual void OnUpdate() = 0;

protected:
    ~IXPUpdateable() = default;
};
struct XPComponent {
    int xp = 0;
    IXPUpdateable* view = nullptr;
    XPCategory category = XPCategory::Small;
    Vec2 spawnDirection;
};
struct DropXPComponent {
    int xp = 0;
};
struct SpawnXPRequest {
    int xp = 0;
    Vec2 spawnPosition;
    Vec2 hitDirection;
};
struct CollectXPRequest {
    Entity xpEntity;
    bool skipStatsUpdate = false;
};

enum class CoinType { Small, Medium, Big };
BOOST_DESCRIBE_ENUM(CoinType, Small, Medium, Big)

/// A value spread over a number of coins of one size.
struct CoinBag {
    int amount = 0;
    int value = 0;
    CoinType type = CoinType::Small;
};
using CoinBags = SmallVector<CoinBag, 3>;

struct CoinComponent {
    int value = 0;
    CoinType type = CoinType::Small;
};
struct DropCoinComponent {
    int coinValue = 0;
};
struct DropMultipleCoinComponent {
    CoinBags bags;
};
struct SpawnCoinRequest {
    Vec2 spawnPosition;
    int coinValue = 0;
};
struct SpawnMultipleCoinRequest {
    Vec2 spawnPosition;
    CoinBags bags;
};
struct CollectCoinRequest {
    Entity coinEntity;
};

/// The wheel's segments, and the one on which it will stop.
struct CoinWheelSelection {
    std::array<int, 8> options{};
    int selectedIndex = 0;

    [[nodiscard]] int SelectedAmount() const {
        const auto index = static_cast<std::size_t>(selectedIndex);
        return options[index < options.size() ? index : 0];
    }
};
struct CoinWheelComponent {
    int coinAmount = 0;
    CoinWheelSelection selection;
};
struct SpawnCoinWheelRequest {
    Vec2 spawnPosition;
    int coinAmount = 0;
    CoinWheelSelection selection;
};
struct CollectCoinWheelRequest {
    Entity coinWheelEntity;
};
/// A router message.
struct TriggerCoinWheelEvent {
    CoinWheelSelection selection;
};

struct MeatComponent {
    float healPercentage = 0;
};
struct DropMeatComponent {
    float healPercentage = 0;
};
struct SpawnMeatRequest {
    float healPercentage = 0;
    Vec2 spawnPosition;
};
struct CollectMeatRequest {
    Entity meatEntity;
};
/// On the hero: what eating has earned it. `expiry` is in game time.
struct MeatFrenzyComponent {
    float expiry = 0;
    int pickUpMaxHpIncreaseCount = 0;
};

/// Far enough to reach everything on the field.
inline constexpr float FullMagnetRadiusBoost = 1000;

struct MagnetComponent {
    float radiusBoost = 0;
};
struct DropMagnetComponent {
    float radiusBoost = FullMagnetRadiusBoost;
};
struct SpawnMagnetRequest {
    float radiusBoost = 0;
    Vec2 spawnPosition;
};
struct CollectMagnetRequest {
    Entity magnetEntity;
};

struct LuckyTrainChestComponent {};
struct DropLuckyTrainChestComponent {
    int count = 0;
};
struct SpawnLuckyTrainChestRequest {
    Vec2 spawnPosition;
};
struct CollectLuckyTrainChestRequest {
    Entity chestEntity;
};
/// A router message.
struct TriggerLuckyTrainEvent {};

struct ChestComponent {
    ChestTier tier = ChestTier::Normal;
};
struct DropChestComponent {
    ChestTier tier = ChestTier::Normal;
    int count = 0;
};
struct DropChestRequest {
    ChestTier tier = ChestTier::Normal;
    int count = 0;
    Vec2 position;
};
struct SpawnChestRequest {
    Vec2 spawnPosition;
    ChestTier tier = ChestTier::Normal;
};
struct CollectChestRequest {
    Entity chestEntity;
};
/// The run's chests, on an entity of its own.
struct ChestCollectionComponent {
    int normalCollected = 0;
    int goodCollected = 0;
    int rareCollected = 0;
    int epicCollected = 0;
};

struct BombComponent {};
struct DropBombComponent {};
struct SpawnBombRequest {
    Vec2 spawnPosition;
};
struct CollectBombRequest {
    Entity bombEntity;
};
/// Sets a bomb off at once.
struct TriggerBombRequest {};

// Breakable boxes.

struct BoxDropletTagComponent {
    std::string dropletType;
};
struct BoxDropletGridComponent {
    int gridX = 0;
    int gridY = 0;
    Vec2 worldPosition;
};
struct SpawnBoxDropletRequest {
    std::string dropletType;
    Vec2 position;
};

} // namespace vg
