#pragma once

#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class Animator;
class Router;
class SpriteRenderer;
struct ZadireduBoardThemeSo;

/// The player's token on the dice board, in the board's own space. It knows no rules: it hops or slides where it is
/// sent, turns to the way it goes, plays its poses, and asks for its sounds. Each move completes when it has been seen
/// through, so that the cells can chain them.
class ZadireduPlayerController final : public Behaviour {
public:
    /// One slide along a gate's road.
    static constexpr float VeilgateRoadMoveSeconds = 0.15f;
    /// Within this of an edge, a move straight up or down counts as made there.
    static constexpr float EdgeTolerance = 0.01f;

    struct Deps {
        Router& router;
    };
    /// The node has an animator, a "body" whose "character" shows the character, its "shadow", and a "trail" that
    /// shows on a road.
    ZadireduPlayerController(Node& node, Deps deps);

    /// The character wears the theme's sprite.
    void ApplyTheme(const ZadireduBoardThemeSo& theme);

    /// The outermost columns of the board, where a move straight up or down turns the token inwards.
    void SetBoardEdges(float leftEdgeX, float rightEdgeX);
    void PlaceAt(Vec2 localPosition);
    void PlayIdle();
    /// Faces the way to `target`; a move straight up or down keeps the facing, but at an edge, where it turns inwards.
    void Flip(Vec2 target);
    void SetFaceRight(bool faceRight);
    void HideVisual();
    void ShowVisual();

    /// A hop onto a cell.
    Task<> MoveToCell(Vec2 target);
    /// A slide along a gate's road, where the token travels as its trail.
    Task<> MoveToVeilgateRoadCell(Vec2 target);
    /// The token goes down into a gate, and its trail takes over.
    Task<> PlayVeilgateIn();
    /// The token comes out at the end of a road.
    Task<> ExitVeilgate();
    /// The token holds the jail's pose until it is given another.
    Task<> PlayJailIn();

private:
    Task<> PlayThrough(std::string_view clip);

    Deps _deps;
    Animator& _clips;
    Node& _body;
    SpriteRenderer& _character;
    Node& _shadow;
    Node& _trail;
    float _leftEdgeX = 0;
    float _rightEdgeX = 0;
};

} // namespace vg
