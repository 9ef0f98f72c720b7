#pragma once

#include "base/Guard.h"
#include "battle/context/IBattlePopups.h"
#include "engine/scene/Behaviour.h"

namespace vg {

class IAdmonService;
class PanelGroup;
class Popup;
class Router;

/// What the three faces of the revival popup share: the ways to pay, and the one decision that they lead to. While an
/// advert or a purchase runs, every button is locked, so that nobody pays twice.
class RevivalChoices final : public Behaviour {
public:
    struct Deps {
        IAdmonService& ads;
        Router& router;
    };
    RevivalChoices(Node& node, Deps deps, Popup& popup);

    /// For each showing.
    void Begin(const RevivalCoinOption& coins);
    RevivalMethod Decision() const { return _decision; }
    /// Showing, and neither decided nor locked.
    bool IsOpen() const;

    void Decide(RevivalMethod method);
    /// Revives if the payment goes through, and says whether it did.
    bool Pay(const std::function<bool()>& payment, RevivalMethod method);
    Task<> WatchAd(std::function<void()> onAttempt);
    /// True when it was bought. The popup stays open.
    Task<bool> Buy(std::function<Future<bool>()> purchase);

private:
    Guard Lock();

    Deps _deps;
    Popup& _popup;
    PanelGroup& _buttons;
    RevivalMethod _decision = RevivalMethod::None;
};

} // namespace vg
