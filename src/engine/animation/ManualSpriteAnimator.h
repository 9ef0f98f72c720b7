#pragma once

#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class ISpriteHolder;
class PrefabLibrary;
struct Sprite;

/// Whether the frames go round and round, or play once.
enum class AnimationMode { Loop, Single };

/// Turns the pictures of the sprite, line or image on its node, one a frame at most, and starts over whenever it is
/// enabled. It is far cheaper than an Animator, and code may take over and show the frames itself.
///
///     <sprite><frames src="fx/poof_0 fx/poof_1 fx/poof_2" fps="20" mode="single"/></sprite>
///
/// Its other attributes are `play`, `random-start` and `keep-node`.
class ManualSpriteAnimator final : public Behaviour {
public:
    struct Settings {
        /// At least one.
        std::vector<const Sprite*> runCycleSprites;
        float frameRate = 12;
        bool autoPlay = true;
        bool randomizeFirstFrame = false;
        AnimationMode animationMode = AnimationMode::Loop;
        /// A single run ends by deactivating the node, unless this leaves the last picture standing.
        bool shouldOnlyDisableComponent = false;
    };
    ManualSpriteAnimator(Node& node, Settings settings);

    /// Goes on from the frame that is shown, which gets its full time.
    void ResumeAnimation();
    void StopAnimation();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    void SetFrameRate(float frameRate);
    [[nodiscard]] int FrameCount() const { return static_cast<int>(_settings.runCycleSprites.size()); }
    /// An index beyond either end shows that end.
    void ShowFrame(int index);

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Finish();

    ISpriteHolder& _holder;
    Settings _settings;
    int _currentSpriteIndex = 0;
    bool _isPlaying = false;
};

/// Teaches prefabs `<frames>`.
void RegisterFramesTag(PrefabLibrary& prefabs);

} // namespace vg
