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

/// Draws the features' badges on one side of the lobby, and opens a feature at a tap. The badges run down the outer
/// column as far as it reaches, and those that don't fit go on in the inner one, so that none hides under the tab bar.
class LobbyBadgeColumn final : public Behaviour {
public:
    struct Deps {
        ITimestampProvider& clock;
        HeaderOverlay& header;
        Router& router;
    };
    LobbyBadgeColumn(Node& node, Deps deps);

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
    /// Moves badges between the columns when the shown ones change.
    void Place();
    /// How many badges the outer column holds, whole.
    int OuterCapacity() const;
    Task<> Open(std::size_t index);

    Deps _deps;
    Node& _outer;
    Node& _inner;
    std::vector<Entry> _entries;
};

} // namespace vg
