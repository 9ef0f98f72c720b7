#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// A looping track of the menu or of a battle. A feature's own track is registered by it (`AddFeatureMusic`) and
/// played by its file's name.
enum class MusicId {
    Menu,
    Gameplay1,
    Gameplay2,
    Gameplay3,
    Gameplay4,
    Gameplay5,
    Gameplay6,
    Gameplay7,
    Gameplay8,
    Gameplay9,
    Gameplay10,
    CoinCave = 300
};
BOOST_DESCRIBE_ENUM(MusicId, Menu, Gameplay1, Gameplay2, Gameplay3, Gameplay4, Gameplay5, Gameplay6, Gameplay7,
                    Gameplay8, Gameplay9, Gameplay10, CoinCave)

/// A sound of the battle, or of the kit that several screens share. A feature's or a screen's own sounds are
/// registered by it (`AddFeatureSounds`) and played by their files' names.
enum class SfxId {
    WeaponShoot,
    WeaponLaser,
    ExplosionBomb,
    Splash,
    CoinCollect,
    XpCollect,
    Win,
    ButtonClick,
    EnemyHit,
    Death,
    BaseballHit,
    BaseballSwing,
    LightningStrike,
    MeteorStrikeFall,
    MeteorStrikeImpact,
    WeaponArc,
    BlazeIncinerate,
    AmberArchers,
    YukiShadow
};
BOOST_DESCRIBE_ENUM(SfxId, WeaponShoot, WeaponLaser, ExplosionBomb, Splash, CoinCollect, XpCollect, Win, ButtonClick,
                    EnemyHit, Death, BaseballHit, BaseballSwing, LightningStrike, MeteorStrikeFall, MeteorStrikeImpact,
                    WeaponArc, BlazeIncinerate, AmberArchers, YukiShadow)

/// A sound of the interface. These have voices of their own, so a busy battle can't crowd them out.
enum class UiSfxId { BossAlert, RewardEarn, LuckyTrainSpinLoop, LuckyTrainItemReveal };
BOOST_DESCRIBE_ENUM(UiSfxId, BossAlert, RewardEarn, LuckyTrainSpinLoop, LuckyTrainItemReveal)

} // namespace vg
