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

    /// The first avatar stands in for an unknown key.
    void Show(std::string_view avatarKey);

private:
    Deps _deps;
};

} // namespace vg
