#pragma once

#include "engine/scene/Behaviour.h"
#include "shop/offers/OfferPorts.h"

namespace vg {

class CosmeticRandom;
class RewardTargetRegistrar;
class RewardTargetRegistry;
class Screen;
struct WinLosePopupAnimationConfig;

/// The piggy bank's part of a run's result, on the node "piggyBankBanner": its bar grows by what the run filled while
/// the payout counts up, and gems fly into the piggy bank's reward target. A bank that did not grow makes them bounce
/// off it.
class PiggyBankBannerView final : public Behaviour {
public:
    struct Deps {
        const WinLosePopupAnimationConfig& config;
        CosmeticRandom& random;
        const RewardTargetRegistry& targets;
        const Screen& screen;
    };
    PiggyBankBannerView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// Hides an inactive banner, and sets an active one as the run found it.
    void Preset(const PiggyBankBannerData& data);
    /// Completes when the bar and the last gem have settled.
    Task<> Animate(PiggyBankBannerData data, int killCount);

private:
    Task<> PlayFill(PiggyBankBannerData data);
    Task<> PlayGemCollect(bool deflect);
    Task<> FlyGem(Handle<RewardTargetRegistrar> target, Vec2 targetPos, bool deflect);
    void Tilt(Node& target);
    float OffscreenLeftX(const Node& gem) const;
    void ShowBubble(float fill, int payout);

    Deps _deps;
    Node& _content = Find("piggyBannerContent");
    Node& _pig = Find("piggyIcon");
    Node& _gemTemplate = Find("piggyGem");
    Node& _gems = Find("piggyGems");
    bool _tiltPlayed = false;
};

} // namespace vg
