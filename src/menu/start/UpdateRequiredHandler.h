#pragma once

#include "base/Lifetime.h"
#include "base/container/Handler.h"

namespace vg {

class IDesktop;
class Node;
class PopupLoader;
class UpdateCheckService;
struct ConfirmationPopupData;

/// Tells the player of a newer build, before the menu opens. A required update keeps the notice up for good.
class UpdateRequiredHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        UpdateCheckService& updateCheck;
        IDesktop& desktop;
    };
    explicit UpdateRequiredHandler(Deps deps) : _deps(deps) {}

    /// Completes at once when no update applies, once a suggested update's notice has been answered and has faded
    /// out, and never for a required one. The notice is placed under `overlayParent`, where there is one, at each
    /// showing, so that it is drawn over it.
    Task<> ExecuteAsync(Node* overlayParent);

private:
    ConfirmationPopupData BuildNotice(bool required);

    Deps _deps;
    Handle<Node> _overlayParent;
};

} // namespace vg
