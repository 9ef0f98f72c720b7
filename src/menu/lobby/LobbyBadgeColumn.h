#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

#include <optional>
#include <string>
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
/// They are dealt out in the layout pass, which knows the columns' height on a screen that has just changed.
class LobbyBadgeColumn final : public Behaviour, public ILayoutElement {
public:
    struct Deps {
        ITimestampProvider& clock;
        HeaderOverlay& header;
        Router& router;
    };
    LobbyBadgeColumn(Node& node, Deps deps);

    void Add(ILobbyBadge& badge);

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    /// Moves badges between the columns when the shown ones or their room change.
    void Arrange() override;

private:
    struct Entry {
        ILobbyBadge& badge;
        Node& node;
        Image& icon;
        /// Missing from a badge that shows its words in its own way.
        Label* caption;
        Node& dot;
        bool shakes;
        /// The sprite that the icon shows, so that it is looked up only when it changes.
        std::optional<std::string> shownIcon = {};
        /// When the icon starts shaking for the news it has now; none without news.
        std::optional<float> shakeFrom = {};
    };

    void OnUpdate() override;
    void Refresh(Entry& entry);
    Task<> Open(std::size_t index);

    Deps _deps;
    Node& _outer;
    Node& _inner;
    std::vector<Entry> _entries;
};

} // namespace vg
