#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class HeaderOverlay;
class ILobbyBadge;
class ITimestampProvider;
class Image;
class Label;
class Router;

/// Draws the features' badges on one side of the lobby, and opens a feature at a tap.
class LobbyBadgeColumn final : public Behaviour {
public:
    struct Deps {
        ITimestampProvider& clock;
        HeaderOverlay& header;
        Router& router;
    };
    LobbyBadgeColumn(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    void Add(ILobbyBadge& badge);

private:
    struct Entry {
        ILobbyBadge& badge;
        Node& node;
        Image& icon;
        Label& caption;
        Node& dot;
    };

    void OnUpdate() override;
    Task<> Open(std::size_t index);

    Deps _deps;
    std::vector<Entry> _entries;
};

} // namespace vg
