/*
 * Moves and animates the player's token on the dice board. Ordinary steps hop from cell to cell; a
 * trip through a veilgate runs PlayVeilgateIn, then the road moves, then ExitVeilgate, with only
 * the trail on show in between. The movement and clip methods are tasks, to be awaited in turn,
 * since they share one node and one animator. Facing is kept in the sign of the node's horizontal
 * scale.
 */
#include "liveops/diceboard/ZadireduPlayerController.h"

#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "liveops/diceboard/ZadireduSounds.h"
#include "liveops/diceboard/ZadireduThemes.h"

#include <cmath>

namespace vg {
namespace {

// These names must match the clips on the token's animator, which are looked up by name.
constexpr char JumpClip[] = "WalkTile";
constexpr char IdleClip[] = "Idle";
constexpr char VeilgateInClip[] = "VeilgateIn";
constexpr char VeilgateOutClip[] = "VeilgateOut";
constexpr char JailInClip[] = "JailIn";

} // namespace

ZadireduPlayerController::ZadireduPlayerController(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _clips(node.Get<Animator>()),
      _body(node.Find("body")),
      _character(_body.Find<SpriteRenderer>("character")),
      _shadow(node.Find("shadow")),
      _trail(node.Find("trail")) {}

void ZadireduPlayerController::ApplyTheme(const ZadireduBoardThemeSo& theme) {
    _character.SetSprite(theme.characterSprite);
}

// Flip reads these edges to choose a side on vertical moves, so set them before the token moves.
void ZadireduPlayerController::SetBoardEdges(float leftEdgeX, float rightEdgeX) {
    _leftEdgeX = leftEdgeX;
    _rightEdgeX = rightEdgeX;
}

void ZadireduPlayerController::PlaceAt(Vec2 localPosition) {
    GetNode().SetLocalPosition(localPosition);
    // Wherever a road cut short by a close left it, the token stands there whole.
    _trail.SetActive(false);
    PlayIdle();
}

void ZadireduPlayerController::PlayIdle() { _clips.Play(IdleClip); }

// Faces the way the token travels. On a vertical move it turns inward at the board's edges: with
// edges at -300 and 300, a move straight up at x = -300 faces right and one at x = 300 faces left.
// Anywhere between, it keeps its facing.
void ZadireduPlayerController::Flip(Vec2 target) {
    const float x = GetNode().LocalPosition().x;
    if (const float dx = target.x - x; std::abs(dx) > EdgeTolerance)
        SetFaceRight(dx > 0);
    else if (std::abs(x - _leftEdgeX) <= EdgeTolerance)
        SetFaceRight(true);
    else if (std::abs(x - _rightEdgeX) <= EdgeTolerance)
        SetFaceRight(false);
}

void ZadireduPlayerController::SetFaceRight(bool faceRight) {
    const Vec2 scale = GetNode().Scale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -0.8 becomes 0.8
    // facing right and stays -0.8 facing left.
    GetNode().SetScale({faceRight ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
}

void ZadireduPlayerController::HideVisual() {
    _body.SetActive(false);
    _shadow.SetActive(false);
}

void ZadireduPlayerController::ShowVisual() {
    _body.SetActive(true);
    _shadow.SetActive(true);
}

Task<> ZadireduPlayerController::MoveToCell(Vec2 target) {
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::PlayerStep, AudioConstants::SfxDefault});
    Flip(target);
    _clips.Play(JumpClip);
    // The slide lasts exactly as long as the jump clip, so the token lands as the jump ends.
    co_await Tweens::MoveLocal(GetNode(), target, _clips.ClipLength(JumpClip)).Eased(Ease::InOutSine);
    PlayIdle();
}

Task<> ZadireduPlayerController::MoveToVeilgateRoadCell(Vec2 target) {
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::PlayerStep, AudioConstants::SfxDefault});
    Flip(target);
    // No clip is played: on the road the body is hidden, and only the trail shows the move.
    co_await Tweens::MoveLocal(GetNode(), target, VeilgateRoadMoveSeconds).Eased(Ease::InOutQuad);
}

Task<> ZadireduPlayerController::PlayVeilgateIn() {
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::VeilgateIn, AudioConstants::SfxDefault});
    co_await PlayThrough(VeilgateInClip);
    // Hidden only after the clip has ended, or the token would vanish before it is seen going in.
    HideVisual();
    _trail.SetActive(true);
}

Task<> ZadireduPlayerController::ExitVeilgate() {
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::VeilgateOut, AudioConstants::SfxDefault});
    _trail.SetActive(false);
    // The body must be back before the clip starts, as PlayVeilgateIn left it hidden.
    ShowVisual();
    co_await PlayThrough(VeilgateOutClip);
    PlayIdle();
}

Task<> ZadireduPlayerController::PlayJailIn() {
    _deps.router.Publish(PlayFeatureSfxEvent{ZadireduSounds::JailIn, AudioConstants::SfxDefault});
    // Doesn't go back to idle, unlike the other moves; a later PlayIdle, PlaceAt or MoveToCell
    // does that.
    co_await PlayThrough(JailInClip);
}

// A clip of no length is through at once, and the token keeps its pose.
Task<> ZadireduPlayerController::PlayThrough(std::string_view clip) {
    if (_clips.ClipLength(clip) <= 0) {
        _clips.Play(clip);
        co_return;
    }
    co_await _clips.PlayToEnd(clip);
}

} // namespace vg
