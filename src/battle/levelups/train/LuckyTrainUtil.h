#pragma once

#include "config/tables/ItemRows.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <vector>

namespace vg {

class Random;
struct IronRuneComponent;
struct LuckTrainAnimationConfig;

/// The value is the number of items won.
enum class LuckyTrainReward { OneReward = 1, ThreeReward = 3, FiveReward = 5 };
BOOST_DESCRIBE_ENUM(LuckyTrainReward, OneReward, ThreeReward, FiveReward)

/// How a ride ends, which is settled before it begins.
struct LuckyTrainDraw {
    LuckyTrainReward reward = LuckyTrainReward::OneReward;
    /// Part of the tutorial, and so not to be skipped.
    bool isForced = false;
    /// Round the ring, in the direction that the glows run.
    std::vector<Item> strip;
    int headIndex = 0;
    int coins = 0;

    int ItemCount() const { return static_cast<int>(reward); }
    /// The head card, then those behind it.
    std::vector<Item> WonItems() const;
};

namespace LuckyTrainUtil {

inline constexpr int RingSlots = 16;

/// The slot that lies `steps` behind `head`.
constexpr std::size_t SlotBehind(int head, int steps) {
    return static_cast<std::size_t>(((head - steps) % RingSlots + RingSlots) % RingSlots);
}

/// `rune` may be null.
LuckyTrainReward RollOutcome(const IronRuneComponent* rune, Random& random);
/// The first rides of the tutorial show each outcome in turn.
std::optional<LuckyTrainReward> TutorialOutcome(int ridesSoFar);
int RollCoins(LuckyTrainReward reward, Random& random);
/// The places of the result's cards, from the top, for so many won items: all five, the middle three, or the middle
/// one.
std::vector<int> GetSelectedIndexes(std::size_t count);

} // namespace LuckyTrainUtil

/// The head of the glows that run round the ring: at full speed until told to stop, then ever slower onto one slot.
class GlowTrail final {
public:
    explicit GlowTrail(const LuckTrainAnimationConfig& config) : _config(config) {}

    void Advance(float seconds);
    void TriggerDeceleration(int targetSlot);
    bool HasStopped() const { return _target && _position == *_target; }
    int Head() const;

    /// About how long it takes to stop, when told to after `spinSeconds`.
    float CalculateTrueDecelerationTime(float spinSeconds, int targetSlot) const;

private:
    static constexpr float StartPosition = 5;

    float Speed() const;
    float DistanceToStop(float position, int targetSlot) const;

    const LuckTrainAnimationConfig& _config;
    float _position = StartPosition;
    float _decelerationStart = 0;
    std::optional<float> _target;
};

} // namespace vg
