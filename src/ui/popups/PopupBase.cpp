#include "ui/popups/PopupBase.h"

#include "base/log/GameLogger.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "POPUP";
constexpr float HiddenScale = 0.8f;

} // namespace

Popup::Popup(Node& node) : Behaviour(node), _panel(node.GetOrAdd<PanelGroup>()) {
    if (const PrefabElement* source = node.Source()) {
        _showDuration = source->Float("data-show-duration", _showDuration);
        _hideDuration = source->Float("data-hide-duration", _hideDuration);
    }
    if (_closeButton) OnTap("closeButton", [this] { OnClosePressed(); });
}

bool Popup::PrepareToShow() {
    // Left to run, the old hide would take the new showing down with it.
    if (_isHiding) FinishHide();
    return !_isShowing;
}

void Popup::Open(const std::function<void()>& fillContents) {
    _isShowing = true;
    const int showing = ++_showing;
    _hidden.emplace();

    Node& node = GetNode();
    node.SetAsLastSibling();
    node.SetAlpha(0);
    if (_content) _content->SetScale(HiddenScale);
    SetInput(false, true);
    node.SetActive(true);

    // A popup that can't be filled must not stay up, invisible, in the way of every tap.
    Guard withdraw([&node] { node.SetActive(false); });
    OnBeforeShow();
    // A frame later, so that the cost of filling the popup doesn't eat the start of its animation.
    _alphaTween = Tweens::Delay(node, 0).Unscaled().OnComplete([this, showing] {
        if (_isShowing && _showing == showing) PlayShowAnimation();
    });
    fillContents();
    withdraw.Dismiss();
}

void Popup::PlayShowAnimation() {
    _alphaTween = Tweens::Fade(GetNode(), 1, _showDuration).Eased(Ease::OutCirc).Unscaled();
    _alphaTween.OnComplete([this] { SetInput(true, true); });
    if (_content) _scaleTween = Tweens::Scale(*_content, 1.f, _showDuration).Eased(Ease::OutBack).Unscaled();
}

Task<bool> Popup::StayUntilClosed(bool shown) {
    if (!shown) co_return false;
    // Hides this showing if the wait is cancelled, unless the popup has ended or been shown again by then.
    struct HideIfCancelled {
        Handle<Popup> popup;
        int showing;
        ~HideIfCancelled() {
            if (Popup* const still = popup.Get(); still && still->_showing == showing) still->Hide();
        }
    };
    const HideIfCancelled hideIfCancelled{*this, _showing};
    co_await WhenHidden();
    co_return true;
}

Future<> Popup::WhenHidden() const { return _hidden ? _hidden->GetFuture() : Future<>{}; }

Future<> Popup::HideAsync() {
    if (!_isShowing) return {};
    const Future<> hidden = WhenHidden();
    _isShowing = false;
    _isHiding = true;
    SetInput(false, true);
    // Before the animation starts, so that the hook may still set how long it takes.
    RunLogged(Tag, [this] { OnBeforeHide(); });
    // The hook may have shown the popup again, which ended this hide.
    if (!_isHiding) return hidden;
    StopAllAnimations();
    _alphaTween = Tweens::Fade(GetNode(), 0, _hideDuration).Eased(Ease::InBack).Unscaled();
    _alphaTween.OnComplete([this] { FinishHide(); });
    if (_content) _scaleTween = Tweens::Scale(*_content, HiddenScale, _hideDuration).Eased(Ease::InBack).Unscaled();
    return hidden;
}

void Popup::FinishHide() {
    const auto hidden = std::exchange(_hidden, std::nullopt);
    _isHiding = false;
    GetNode().SetActive(false);
    RunLogged(Tag, [this] { OnHide(); });
    // Back where it rests while hidden, keeping its local placement.
    if (Node* home = _homeParent.Get(); home && GetNode().Parent() != home) GetNode().SetParent(*home);
    if (hidden) hidden->Complete();
}

void Popup::OnEnable() {
    if (!_isShowing) {
        GetNode().SetAlpha(0);
        SetInput(false, false);
    }
    OnActivated();
}

void Popup::OnDisable() {
    if (_staysShownWhileSwitchedOff && _isShowing) {
        RunLogged(Tag, [this] { OnDeactivated(); });
        return;
    }
    _isShowing = false;
    _isHiding = false;
    StopAllAnimations();
    SetInput(false, false);
    // Still set only when the popup was switched off from outside; its opener must not wait for ever.
    const auto hidden = std::exchange(_hidden, std::nullopt);
    RunLogged(Tag, [this] { OnDeactivated(); });
    if (hidden) hidden->Complete();
}

void Popup::OnBackPressed() {
    if (!_isShowing || !_closeButton || !_closeButton->IsActiveInHierarchy()) return;
    // The key closes a popup from the moment it shows: only its taps wait for the fade-in. The close button must
    // still be one that the player could press once the popup has faded in.
    Button& button = _closeButton->GetInChildren<Button>();
    const bool fadingIn = !_panel.IsInteractable();
    _panel.SetInteractable(true);
    const bool pressable = button.IsInteractable();
    _panel.SetInteractable(!fadingIn);
    if (pressable) button.OnClick.Emit();
}

void Popup::Answer(std::function<void()> callback) {
    if (!_isShowing) return;
    const int showing = _showing;
    if (callback) callback();
    if (_showing == showing) Hide();
}

void Popup::StopAllAnimations() {
    _alphaTween.Stop();
    _scaleTween.Stop();
}

void Popup::SetInput(bool interactable, bool blocksTaps) {
    _panel.SetInteractable(interactable);
    _panel.SetBlocksTaps(blocksTaps);
}

void Popup::ListenToTap(std::string_view button, std::function<void()> action) {
    Keep(Find<Button>(button).OnClick.Subscribe(std::move(action)));
}

} // namespace vg
