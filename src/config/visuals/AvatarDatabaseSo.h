#pragma once

#include "config/visuals/SpriteName.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// One avatar's picture and backdrop, by the key that the player's profile keeps.
struct AvatarMapping {
    std::string avatarKey;
    SpriteName avatarSprite;
    SpriteName bgSprite;
};
BOOST_DESCRIBE_STRUCT(AvatarMapping, (), (avatarKey, avatarSprite, bgSprite))

/// The avatars, in the order they are shown. The first stands in for an unknown key.
struct AvatarDatabaseSo {
    std::vector<AvatarMapping> avatars;

    [[nodiscard]] const AvatarMapping* GetMapping(std::string_view avatarKey) const {
        return FindRowOrFirst(avatars, &AvatarMapping::avatarKey, avatarKey);
    }
    [[nodiscard]] std::string_view GetAvatarSpriteById(std::string_view avatarKey) const {
        return SpriteOf(GetMapping(avatarKey), &AvatarMapping::avatarSprite);
    }
};
BOOST_DESCRIBE_STRUCT(AvatarDatabaseSo, (), (avatars))

} // namespace vg
