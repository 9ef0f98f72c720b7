#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace vg {

/// What it takes to unlock an avatar: nothing, a later update, kills, or a hero.
enum class AvatarUnlockType { Unlocked, ComingSoon, Kill, HeroUnlock };
BOOST_DESCRIBE_ENUM(AvatarUnlockType, Unlocked, ComingSoon, Kill, HeroUnlock)

/// What it takes to wear an avatar.
struct AvatarUnlockConfig {
    std::string avatarId;
    AvatarUnlockType type = AvatarUnlockType::Unlocked;
    std::vector<std::string> unlockIds; ///< The enemies to defeat, or the hero to own.
    int amount = 0;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(AvatarUnlockConfig, (), (avatarId, type, unlockIds, amount, description))

} // namespace vg
