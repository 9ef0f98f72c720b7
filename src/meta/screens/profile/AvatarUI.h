#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

struct AvatarDatabaseSo;

/// Draws an avatar on the kit's `<avatar>`.
class AvatarUI final : public Behaviour {
public:
    struct Deps {
        AvatarDatabaseSo& avatars;
    };
    AvatarUI(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// The first avatar stands in for an unknown or empty key; with no avatars at all the pictures stay.
    void SetAvatar(std::string_view avatarKey);
    void SetSprites(std::string_view avatar, std::string_view background);

private:
    Deps _deps;
};

} // namespace vg
