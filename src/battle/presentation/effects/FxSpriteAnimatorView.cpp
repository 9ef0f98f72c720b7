/*
 * Plays an effect's frames by the clock of the entity's state component instead of one of its own.
 * Initialization writes the durations, derived from the frame counts, into that component; each
 * late update then reads the state and the remaining time back and picks the picture.
 */
#include "battle/presentation/effects/FxSpriteAnimatorView.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

const Sprite* FxStateAnimationData::FrameAt(float elapsed) const {
    if (sprites.empty()) return nullptr;
    // At 12 frames a second, 0.3 seconds give 3.6 and so index 3. With six sprites, 0.5 seconds
    // give 6, which is clamped to 5.
    return sprites[static_cast<std::size_t>(
        Clamp(SaturatingCast(elapsed * frameRate), 0, static_cast<int>(sprites.size()) - 1))];
}

FxSpriteAnimatorView::FxSpriteAnimatorView(Node& node, Deps deps)
    : EntityProvider(node),
      _picture(Find<SpriteRenderer>("picture")),
      _scalePerRadius(node.Source()->Float("data-scale-per-radius", 1)) {
    const PrefabElement& frames = *_picture.GetNode().Source();
    const auto read = [&](FxState state, std::string_view attribute) {
        FxStateAnimationData& animation = AnimationOf(state);
        animation.sprites = deps.sprites.GetAll(frames.Text(attribute));
        // One rate serves all three states; without the attribute, the default stays.
        animation.frameRate = frames.Float("data-fps", animation.frameRate);
    };
    read(FxState::Enter, "data-enter");
    read(FxState::Loop, "data-loop");
    read(FxState::Exit, "data-exit");
}

void FxSpriteAnimatorView::Place(Vec2 position, float radius) {
    GetNode().SetWorldPosition(position);
    GetNode().SetScale(radius * _scalePerRadius);
}

void FxSpriteAnimatorView::Initialize() {
    const float enter = AnimationOf(FxState::Enter).Duration();
    Set(FxStateComponent{FxState::Enter, enter, enter, enter, AnimationOf(FxState::Loop).Duration(),
                         AnimationOf(FxState::Exit).Duration()});
    ShowCurrentFrame();
}

void FxSpriteAnimatorView::ShowCurrentFrame() {
    const auto* fx = TryGet<FxStateComponent>();
    if (!fx) return;
    // A state without pictures leaves the previous one standing.
    if (const Sprite* frame = AnimationOf(fx->state).FrameAt(fx->total - fx->remaining)) _picture.SetSprite(frame);
}

} // namespace vg
