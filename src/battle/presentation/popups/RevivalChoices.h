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
/// advert or a purchase runs, only its own button waits; the others still answer, and the first decision stands.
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
    /// Showing and not yet decided.
    bool IsOpen() const;

    void Decide(RevivalMethod method);
    /// Revives if the payment goes through, and says whether it did.
    bool Pay(const std::function<bool()>& payment, RevivalMethod method);
    /// Revives when the advert rewards; `onLate` when it rewards after another decision.
    Task<> WatchAd(std::string button, std::function<void()> onAttempt, std::function<void()> onLate);
    /// True when it was bought. The popup stays open.
    Task<bool> Buy(std::string button, std::function<Future<bool>()> purchase);

private:
    /// The button of what runs takes no second tap until it ends.
    Guard Lock(const std::string& button);

    Deps _deps;
    Popup& _popup;
    RevivalMethod _decision = RevivalMethod::None;
};

} // namespace vg
