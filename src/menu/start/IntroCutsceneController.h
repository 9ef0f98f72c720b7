#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace vg {

class Router;

/// Plays the introduction at the very first start, and sends the player straight into the first battle.
/// Add it to an empty node. Its prefab is a canvas with a clip "intro" and a "skipButton".
class IntroCutsceneController final : public Behaviour {
public:
    static constexpr const char* Prefab = "menu/intro";

    struct Deps {
        Router& router;
    };
    IntroCutsceneController(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// Covers the screen with the clip's first frame.
    void ShowCanvas();
    /// `onVideoReady` is the moment to build the menu, behind the clip. Ends once the battle has been asked for, which
    /// happens even when the clip can't be played.
    Task<> PlayAsync(std::function<void()> onVideoReady = {});
    void SkipCutscene();

private:
    void Prepare();
    void PlaySound(const std::string& name);
    Task<> PlayClipAsync();
    Task<> ShowSkipPromptAsync();
    void RemoveCanvas();

    Deps _deps;
    Handle<Node> _cutsceneCanvas;
    bool _isPrepared = false;
    bool _isPlaying = false;
    bool _isSkipped = false;
    TaskSource<> _ended;
};

} // namespace vg
