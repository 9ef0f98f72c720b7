/*
 * Rolls once per finished wave group and publishes a spawn request if the bargainer is due. The
 * mode supplies base chances for a boss and for an ordinary wave end, and the hero's rune may
 * multiply them. After a boss, a rune or a first meeting can bring the bargainer even when the
 * roll fails.
 */
#include "battle/setup/run/BargainerRoll.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Runes.h"
#include "engine/ecs/World.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {
namespace {

/// Chances are in thousandths.
constexpr int Certain = 1000;

// The clamp keeps a boosted chance within the scale: 150 at 1.5 gives 225, while 800 at 1.5 gives
// 1200 and is cut to 1000.
int Boosted(int chance, float multiplier) {
    return Clamp(RoundToInt(multiplier * static_cast<float>(chance)), 0, Certain);
}
float AsFraction(int chance) { return static_cast<float>(chance) / Certain; }

} // namespace

void BargainerRoll::TrySpawnBargainer(int completedWaveGroup) {
    const bool wasBoss = _deps.waves.HasBoss(completedWaveGroup);
    // HasBoss is tested first, so back() is read only for a boss group.
    if (wasBoss && completedWaveGroup == _deps.waves.BossGroups().back()) {
        GameLogger::Log("BARGAIN", "[Bargain] Skip — last boss (waveGroup {0})", completedWaveGroup);
        return;
    }

    // A hero without the rune gets multipliers of 1, which leave the base chances as they are.
    const auto* rune = _deps.world.Find<IronRuneComponent>(_hero.First());
    const float bossMult = rune ? rune->bargainBossChanceMultiplier : 1;
    const float waveMult = rune ? rune->bargainWaveEndChanceMultiplier : 1;
    const bool alwaysAfterBoss = rune && rune->bargainAlwaysAfterBoss;

    const BargainAppearChances base = _deps.mode.GetBargainAppearChances();
    const int bossChance = Boosted(base.boss, bossMult);
    const int waveEndChance = Boosted(base.waveEnd, waveMult);
    const int chance = wasBoss ? bossChance : waveEndChance;
    // The roll starts at 1, so a chance of 0 can't pass; a chance of 225 passes on 1 to 225.
    const int roll = _deps.random.Range(1, Certain + 1);
    const bool pass = roll <= chance;
    GameLogger::Log("BARGAIN",
                    "[Bargain] waveGroup={0} wasBoss={1} bossChance={2} waveEndChance={3} bossMult={4} waveMult={5} "
                    "alwaysAfterBoss={6} chance={7} roll={8} pass={9}",
                    completedWaveGroup, wasBoss, AsFraction(bossChance), AsFraction(waveEndChance), bossMult, waveMult,
                    alwaysAfterBoss, AsFraction(chance), roll, pass);

    // One branch at most spawns, and the order settles which reason is logged. The last one uses
    // the base chance, so a mode with a boss chance of 0 gives no first meeting either.
    if (wasBoss && alwaysAfterBoss)
        SpawnBargainer("mythic_always_after_boss");
    else if (pass)
        SpawnBargainer("chance_roll");
    else if (wasBoss && base.boss > 0 && !_deps.ftue.HasSeenBargainer())
        SpawnBargainer("ftue_first_boss");
}

void BargainerRoll::SpawnBargainer(std::string_view spawnReason) {
    GameLogger::Log("BARGAIN", "[Bargain] Spawn — reason={0}", spawnReason);
    _deps.world.Publish(SpawnBargainerRequest{});
}

} // namespace vg
