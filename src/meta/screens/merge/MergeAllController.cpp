/*
 * Keeps the merge-all button in step with the policy and turns a tap into one call of MergeAll.
 * The look is worked out afresh in UpdateIndicator, which runs on the policy's changes, on a
 * switch of merge mode and after a merge-all.
 */
#include "meta/screens/merge/MergeAllController.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "meta/screens/merge/MergePolicy.h"
#include "ui/widgets/Skins.h"

namespace vg {

MergeAllController::MergeAllController(Node& node, MergePolicy& policy, Router& router)
    : Behaviour(node),
      _policy(policy),
      _router(router),
      _button(Find<Button>("mergeAllButton")),
      _indicator(Find("mergeAllButton/redDot")) {
    Keep(_policy.SubscribeToChanges(Bind([this] { UpdateIndicator(); })));
    Listen(_button.OnClick, [this] {
        if (_button.IsInteractable()) OnMergeAllPressed();
    });
}

void MergeAllController::OnUpdate() {
    const bool merging = IsInMergeMode();
    // Compares with the mode seen last, so that CanMergeAny isn't asked on every frame.
    if (merging == _lastMergeMode) return;
    _lastMergeMode = merging;
    UpdateIndicator();
}

void MergeAllController::OnMergeAllPressed() {
    const MergePolicy::Traits traits = _policy.GetTraits();
    if (!traits.mergeAllTap.Empty()) UIAnalytics::Track(UIAnalytics::Screen::Equipment, traits.mergeAllTap);
    // With nothing to merge the player gets a message instead, though the tap has already been
    // tracked if it has a name.
    if (!_policy.CanMergeAny()) {
        _router.Publish(ShowGlobalInfoCommand{Loc::Get(traits.nothingToMergeKey)});
        return;
    }
    _policy.MergeAll();
    UpdateIndicator();
}

void MergeAllController::UpdateIndicator() {
    const bool merging = IsInMergeMode();
    _indicator.SetActive(!merging && _policy.CanMergeAny());
    _button.SetInteractable(!merging);
    SetButtonSkin(_button.GetNode(), merging ? ButtonColorPreset::Gray : ButtonColorPreset::Green);
}

bool MergeAllController::IsInMergeMode() const { return _policy.IsInMergeMode(); }

} // namespace vg
