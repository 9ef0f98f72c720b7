#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

struct BossComingIndicatorConfig;
class Router;

/// The banner that warns of a boss: it pops in, throbs for a while and fades.
class BossComingIndicator final : public Behaviour {
public:
    struct Deps {
        const BossComingIndicatorConfig& config;
        Router& router;
    };
    BossComingIndicator(Node& node, Deps deps) : Behaviour(node), _config(deps.config), _router(deps.router) {}

    /// Starts over if it is showing already.
    void Show();

private:
    Task<> Play();
    Future<> FadeIn();
    Task<> PulseFor(float seconds);

    const BossComingIndicatorConfig& _config;
    Router& _router;
    Node& _warningText = Find("warningText");
    Node& _background = Find("background");
    Node& _warningSign = Find("warningSign");
    Vec2 _backgroundTargetPosition = _background.Position();
};

} // namespace vg
