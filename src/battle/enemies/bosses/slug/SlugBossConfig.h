/*
 * Holds the slug's tuning, with defaults, for the boss view and its states to read. SlugBossView
 * picks between the plain, enraged and vertical values, while the states read the timings and
 * weights directly. Times are in seconds and distances in world units. The describe macros list
 * the members by name, so a field added to a struct has to be added to its list as well for
 * reflection to find it.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace vg {

/// The attack with which the slug opens its fight.
enum class SlugInitialState { Chase, Spit, Birth };
BOOST_DESCRIBE_ENUM(SlugInitialState, Chase, Spit, Birth)

struct MinionSpawnEntry {
    std::string enemyId;
    float probability = 0; ///< A weight.
};
BOOST_DESCRIBE_STRUCT(MinionSpawnEntry, (), (enemyId, probability))

struct SlugBossConfig {
    SlugInitialState initialState = SlugInitialState::Chase;

    // The weights of the attack to follow each attack.
    float chaseToChase = 0.4f;
    float chaseToSpit = 0.3f;
    float chaseToBirth = 0.3f;
    // After a spit, 0.5, 0.2 and 0.3 bring a chase about half the time. Only the ratio counts, so
    // 5, 2 and 3 would do the same.
    float spitToChase = 0.5f;
    float spitToSpit = 0.2f;
    float spitToBirth = 0.3f;
    float birthToChase = 0.5f;
    float birthToSpit = 0.3f;
    float birthToBirth = 0.2f;

    float chaseDuration = 2;
    float chasePower = 5; ///< Its speed.
    float chaseEndDelay = 0.3f;

    // The trail that a chase leaves.
    std::string rotBulletId = "bullet_rot";
    float rotSpawnInterval = 0.4f;
    // Measured in a straight line from the last patch, or from where the chase began.
    float rotMinSpawnDistance = 1.5f;
    float trailDuration = 20;
    float rotRadius = 1.5f;
    float rotDamageMultiplier = 1; ///< Of the spit's puddles too.

    float spitWindupDuration = 0.5f;
    float spitEndDelay = 0.5f; ///< Balls that aren't due within this time are never thrown.
    int spitBallCount = 5;
    float spitBallDuration = 1;
    float spitMinDistance = 4;
    float spitMaxDistance = 10;
    float spitArcHeight = 3;
    // The first ball leaves one delay after the spit, so the five of the default fall due 0.1 to
    // 0.5 seconds after it.
    float spitSpawnDelay = 0.1f;
    std::string spitRotBulletId = "area_rot";
    float spitRotRadius = 2;
    float spitRotDuration = 5;

    float birthDuration = 2;
    float birthEndDelay = 0.3f;
    int minionsPerBirth = 3;
    // Has to be no longer than birthDuration plus birthEndDelay, 2.3 seconds by default, or the
    // birth ends before its minions are due.
    float indicatorFillDuration = 1.5f; ///< From the portals to the minions.
    float spawnRadiusMin = 3;
    float spawnRadiusMax = 8;
    // Drawn by weight for each minion; an empty list makes them all enemy_blue_bug.
    std::vector<MinionSpawnEntry> minionTypes{
        {"enemy_blue_bug", 0.5f}, {"enemy_bug", 0.3f}, {"enemy_ranged_bug", 0.2f}};

    float enrageHealthThreshold = 0.3f;
    float enrageAnimationDuration = 1;
    float enragedChasePower = 8;
    int enragedSpitBallCount = 8;
    float enragedSpitBallDuration = 0.7f;
    int enragedMinionsPerBirth = 5;

    // A vertical level leaves less room to dodge in.
    int verticalSpitBallCount = 5;
    float verticalSpitRotRadius = 2;
    float verticalTrailDuration = 10;
    int verticalEnragedSpitBallCount = 8;
};
BOOST_DESCRIBE_STRUCT(SlugBossConfig, (),
                      (initialState, chaseToChase, chaseToSpit, chaseToBirth, spitToChase, spitToSpit, spitToBirth,
                       birthToChase, birthToSpit, birthToBirth, chaseDuration, chasePower, chaseEndDelay, rotBulletId,
                       rotSpawnInterval, rotMinSpawnDistance, trailDuration, rotRadius, rotDamageMultiplier,
                       spitWindupDuration, spitEndDelay, spitBallCount, spitBallDuration, spitMinDistance,
                       spitMaxDistance, spitArcHeight, spitSpawnDelay, spitRotBulletId, spitRotRadius, spitRotDuration,
                       birthDuration, birthEndDelay, minionsPerBirth, indicatorFillDuration, spawnRadiusMin,
                       spawnRadiusMax, minionTypes, enrageHealthThreshold, enrageAnimationDuration, enragedChasePower,
                       enragedSpitBallCount, enragedSpitBallDuration, enragedMinionsPerBirth, verticalSpitBallCount,
                       verticalSpitRotRadius, verticalTrailDuration, verticalEnragedSpitBallCount))

} // namespace vg
