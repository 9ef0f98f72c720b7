#pragma once

#include "base/math/Vec2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class FontSet;
class Node;
class PointerRouter;
class Screen;
class ScreenBands;
class Stage;
class TweenService;

/// Looks at the game as a player would: what is in sight, what it says, and what can be tapped.
///
/// A query is a node's name, or a path in which each name is looked for anywhere below the one before. `name[2]` is the
/// second of that name, in the order of the tree. Only nodes in sight count.
class ScreenReader final {
public:
    struct Deps {
        const Stage& stage;
        const PointerRouter& pointer;
        const FontSet& fonts;
        const Screen& screen;
        const ScreenBands& bands;
        TweenService& tweens;
    };
    explicit ScreenReader(Deps deps) : _deps(deps) {}

    std::vector<Node*> FindAll(std::string_view query) const;
    /// Throws unless exactly one node answers.
    Node& Find(std::string_view query) const;

    /// All that is written on and below a node, without tags.
    static std::string TextOf(Node& node);
    /// A point at which a press reaches the node. Throws when it is covered or switched off.
    Vec2 TapPoint(const Node& node) const;
    /// The controls that a tap would reach.
    std::vector<Node*> Tappables() const;

    /// The shortest query that finds the node while it stays in sight.
    std::string QueryFor(const Node& node) const;
    /// A line for each control and each text, with a query that finds it.
    std::string Describe() const;
    /// Throws when a text in sight overflows, leaves a short last word alone on a line, has a character that no font
    /// draws, or is a key that nobody translated.
    void CheckTexts() const;
    /// A part of a popup that lies where it shouldn't, and what to say of it.
    struct Misfit {
        std::string path;
        std::string message;
    };
    /// The first button in sight that lies partly under a node in front of it that keeps taps away, such as a bar. What
    /// lies behind a popup's shade or under another popup is out of reach by design, and a list can be scrolled.
    std::optional<Misfit> FindCovered() const;
    /// The first part of a popup that has finished opening that draws past the safe area, or of a dialog's panel that
    /// reaches into a band in sight, such as the menu's header or tab bar; none when all fit. Backdrops that are meant
    /// to reach the screen's edges, such as a shade, are left out, and so are see-through lights that fade out before
    /// their edges, what a list clips away, the tutorial's marks, which ride on what they point at, and a popup whose
    /// parts are still tweened into their places.
    std::optional<Misfit> FindMisfit() const;
    /// The first backdrop in sight, a picture that covers the whole canvas such as a popup's shade, that leaves part of
    /// the window beside or above the canvas uncovered, where the bars of a window of another shape show what lies
    /// behind it undimmed.
    std::optional<Misfit> FindBackdropShortOfTheWindow() const;
    /// The first words on a button whose middle, where a player aims, lies outside where the button takes taps.
    std::optional<Misfit> FindWordsOutOfReach() const;

private:
    std::vector<Node*> NodesInSight() const;
    std::optional<Vec2> PointReaching(const Node& node, bool exactly) const;

    Deps _deps;
};

/// Whether a text has a word such as "Shop/Title" in it.
bool ShowsTextKey(std::string_view text);

} // namespace vg
