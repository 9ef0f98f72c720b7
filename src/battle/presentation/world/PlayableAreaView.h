#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

class ProceduralTiledMeshRenderer;
class SpriteLibrary;

/// The pulsing outline that shows where an arena's fence is about to stand.
class BossBoundaryView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// A circle is given as the square around it.
    void Show(const Rect& bounds);
    void Hide();

private:
    Node& _innerSprite = Find("innerSprite");
    Node& _outerSprite = Find("outerSprite");
};

/// A boss's arena of either shape, on the prefab "battle/arena": a ring of posts, and the walls that keep all inside.
/// The walls block during the preview too, and until the ring has faded away.
class PlayableAreaView final : public Behaviour {
public:
    struct Deps {
        SpriteLibrary& sprites;
    };
    PlayableAreaView(Node& node, Deps deps, std::string_view outlineName);

    void UpdateBounds(const Rect& bounds);
    void UpdateCircle(Vec2 center, float radius);
    void SetPreviewMode(bool isPreview);
    /// Each does nothing when the arena is on its way there already.
    void FadeIn();
    void FadeOut();
    /// True from a fade-in until the next fade-out starts.
    bool IsShown() const { return _isShown; }

private:
    void ShowRing(std::vector<Vec2> posts, const Rect& outline);

    Node& _walls = Find("walls");
    ProceduralTiledMeshRenderer& _fence;
    BossBoundaryView& _boundary;
    float _fadeDuration;
    /// How far outside the walls the posts stand.
    float _padding;
    float _tileSpacing;
    Rect _outline;
    Tween _fade;
    bool _isShown = false;
    bool _isPreviewMode = false;
};

/// Closes a rectangle with four walls, as new children of `parent`.
void BuildWalls(Node& parent, const Rect& inside, float thickness);

} // namespace vg
