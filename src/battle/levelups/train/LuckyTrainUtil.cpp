#include "battle/levelups/train/LuckyTrainUtil.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "combat/components/Runes.h"
#include "config/visuals/LuckyTrainVisuals.h"

namespace vg {

namespace {

using enum LuckyTrainReward;

// The chances of the outcomes without an iron rune that says otherwise: 65 %, 25 % and 10 %.
constexpr int DefaultWeight1x = 65;
constexpr int DefaultWeight3x = 25;
constexpr int DefaultWeight5x = 10;

struct OutcomeWeights {
    int one = DefaultWeight1x;
    int three = DefaultWeight3x;
    int five = DefaultWeight5x;
};

OutcomeWeights WeightsOf(const IronRuneComponent* rune) {
    OutcomeWeights weights;
    if (!rune) return weights;
    if (rune->riftDraw1xWeight > 0 || rune->riftDraw3xWeight > 0 || rune->riftDraw5xWeight > 0)
        weights = {rune->riftDraw1xWeight, rune->riftDraw3xWeight, rune->riftDraw5xWeight};
    if (rune->riftDrawForceMulti) weights.one = 0;
    return weights;
}

} // namespace

std::vector<Item> LuckyTrainDraw::WonItems() const {
    std::vector<Item> won;
    for (int behind = 0; behind < ItemCount(); ++behind)
        won.push_back(strip.at(LuckyTrainUtil::SlotBehind(headIndex, behind)));
    return won;
}

LuckyTrainReward LuckyTrainUtil::RollOutcome(const IronRuneComponent* rune, Random& random) {
    const auto [one, three, five] = WeightsOf(rune);
    const int total = one + three + five;
    const int roll = random.Range(0, total);
    const LuckyTrainReward reward = roll < one ? OneReward : roll < one + three ? ThreeReward : FiveReward;
    GameLogger::Log("LUCKTRAIN", "[LuckyTrain] Roll weights 1x={0} 3x={1} 5x={2} (total={3}) | roll={4} -> {5}", one,
                    three, five, total, roll, EnumName(reward));
    return reward;
}

std::optional<LuckyTrainReward> LuckyTrainUtil::TutorialOutcome(int ridesSoFar) {
    constexpr LuckyTrainReward Lessons[] = {OneReward, ThreeReward, FiveReward};
    return ridesSoFar < std::ssize(Lessons) ? std::optional(Lessons[ridesSoFar]) : std::nullopt;
}

int LuckyTrainUtil::RollCoins(LuckyTrainReward reward, Random& random) {
    switch (reward) {
    case FiveReward: return random.Range(800, 1201);
    case ThreeReward: return random.Range(400, 601);
    default: return random.Range(180, 221);
    }
}

void GlowTrail::Advance(float seconds) {
    _position += Speed() * seconds;
    if (_target && *_target - _position <= _config.snapThreshold) _position = *_target;
}

void GlowTrail::TriggerDeceleration(int targetSlot) {
    if (_target) return;
    _decelerationStart = _position;
    const float distance = DistanceToStop(_position, targetSlot);
    _target = _position + distance;
    GameLogger::Log("LUCKTRAIN",
                    "[LuckyTrainPopup] Deceleration triggered at position {0} (index {1}), target {2} (index {3}), "
                    "distance {4}",
                    _position, Head(), *_target, targetSlot, distance);
}

int GlowTrail::Head() const { return FloorToInt(_position) % LuckyTrainUtil::RingSlots; }

float GlowTrail::CalculateTrueDecelerationTime(float spinSeconds, int targetSlot) const {
    const float distance = DistanceToStop(StartPosition + _config.initialSpinSpeed * spinSeconds, targetSlot);
    const float slowing = _config.decelerationThreshold;
    return (1 - slowing) * distance / _config.minimumSpeed +
           slowing * distance / ((_config.initialSpinSpeed + _config.midDecelerationSpeed) / 2);
}

float GlowTrail::Speed() const {
    if (!_target) return _config.initialSpinSpeed;
    const float done = InverseLerp(_decelerationStart, *_target, _position);
    if (done >= _config.decelerationThreshold) return _config.minimumSpeed;
    const float left = 1 - done / _config.decelerationThreshold;
    return Lerp(_config.midDecelerationSpeed, _config.initialSpinSpeed, left * left);
}

std::vector<int> LuckyTrainUtil::GetSelectedIndexes(std::size_t count) {
    if (count == 5) return {0, 1, 2, 3, 4};
    if (count == 3) return {1, 2, 3};
    return {2};
}

float GlowTrail::DistanceToStop(float position, int targetSlot) const {
    const std::size_t ahead = LuckyTrainUtil::SlotBehind(targetSlot, FloorToInt(position));
    return static_cast<float>(_config.numberOfLaps * LuckyTrainUtil::RingSlots) + static_cast<float>(ahead);
}

} // namespace vg
