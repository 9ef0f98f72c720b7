#pragma once

#include "base/Lifetime.h"
#include "base/container/Handler.h"
#include "platform/version/UpdateCheckService.h"
#include "ui/popups/ConfirmationPopup.h"

namespace vg {

class IDesktop;
class Node;
class PopupLoader;
class UpdateCheckService;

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
    /// Under the overlay, which the popup leaves for its home after each hide.
    void ShowNotice();
    /// The popup is on screen, fading out included.
    bool IsNoticeUp() const;
    void OnUpdatePressed();
    void OnDismissed();
    /// Once the notice has hidden, shows it again.
    Task<> ReshowAsync();

    Deps _deps;
    Handle<ConfirmationPopup> _popup;
    ConfirmationPopupData _data;
    UpdateStatus _status = UpdateStatus::None;
    Handle<Node> _overlayParent;
    TaskSource<> _completion;
};

} // namespace vg
