#pragma once

#include "combat/components/Fx.h"
#include "combat/views/FxSystems.h"
#include "engine/ecs/EntityProvider.h"

#include <array>
#include <vector>

namespace vg {

class SpriteLibrary;
class SpriteRenderer;
struct Sprite;

/// The pictures of one state of an effect.
struct FxStateAnimationData {
    std::vector<const Sprite*> sprites;
    float frameRate = 12;

    [[nodiscard]] float Duration() const { return frameRate > 0 ? static_cast<float>(sprites.size()) / frameRate : 0; }
    /// The last picture stays once the time is up. Null when there are none.
    [[nodiscard]] const Sprite* FrameAt(float elapsed) const;
};

/// Shows an effect as it enters, loops and exits. Its sprite "picture" lists the frames of each state as `data-enter`,
/// `data-loop` and `data-exit`, and their number decides how long the state lasts.
class FxSpriteAnimatorView final : public EntityProvider, public IFxView {
public:
    struct Deps {
        SpriteLibrary& sprites;
    };
    FxSpriteAnimatorView(Node& node, Deps deps);

    void Place(Vec2 position, float radius) override;

private:
    static constexpr std::size_t StateCount = 5;

    void Initialize() override;
    void OnLateUpdate() override { ShowCurrentFrame(); }
    void ShowCurrentFrame();
    FxStateAnimationData& AnimationOf(FxState state) { return _animations[static_cast<std::size_t>(state)]; }

    SpriteRenderer& _picture;
    std::array<FxStateAnimationData, StateCount> _animations;
    float _scalePerRadius;
};

} // namespace vg
