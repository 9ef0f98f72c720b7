#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

class PanelGroup;

/// What all popups share: fading and scaling in and out on real time, taking taps only while fully shown, and
/// closing. One instance is shown again and again for the whole run. Derive from `PopupBase`.
///
/// In the prefab, the node "content" is what scales and the button "closeButton" closes; both are optional. The root
/// may set "data-show-duration" and "data-hide-duration".
class Popup : public Behaviour {
public:
    explicit Popup(Node& node);

    /// From `Show` until the hide begins.
    bool IsShowing() const { return _isShowing; }

    void Hide() { HideAsync(); }
    /// Completes when the popup is inactive and `OnHide` has run; at once when it isn't showing.
    Future<> HideAsync();
    /// Completes when the present showing is over, however it ends.
    Future<> WhenHidden() const;

    float HideDuration() const { return _hideDuration; }
    void SetHideDuration(float seconds) { _hideDuration = seconds; }

    /// Where the popup goes back to after each hide. The loader sets it.
    void SetHomeParent(Node& parent) { _homeParent = parent; }

    virtual void OnClosePressed() { Hide(); }
    /// The 'back' key, from `Show` until the hide begins: presses the close button if the player could once the popup
    /// has faded in.
    virtual void OnBackPressed();

protected:
    virtual void OnBeforeShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnHide() {}
    /// For the popup's own activation steps, in place of `OnEnable` and `OnDisable`.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// From now on a popup that is switched off while it shows, by its opener or with what lies above it, stays shown:
    /// it is on screen again, as it was, when it is switched on. Only a hide ends its showing then.
    void StayShownWhileSwitchedOff() { _staysShownWhileSwitchedOff = true; }

    /// Runs `action`, which may be a task, whenever the named button is tapped.
    void OnTap(std::string_view button, auto action) { ListenToTap(button, Bind(std::move(action))); }
    /// Calls back and then hides. Each showing is answered only once.
    void Answer(std::function<void()> callback);

    PanelGroup& Panel() const { return _panel; }

private:
    template <class> friend class PopupBase;

    void OnEnable() final;
    void OnDisable() final;

    /// False when the popup is showing already.
    bool PrepareToShow();
    void Open(const std::function<void()>& fillContents);
    Task<bool> StayUntilClosed(bool shown);
    void PlayShowAnimation();
    void StopAllAnimations();
    void FinishHide();
    void SetInput(bool interactable, bool blocksTaps);
    void ListenToTap(std::string_view button, std::function<void()> action);

    PanelGroup& _panel;
    Node* _content = GetNode().TryFind("content");
    Node* _closeButton = GetNode().TryFind("closeButton");
    float _showDuration = 0.3f;
    float _hideDuration = 0.2f;
    bool _isShowing = false;
    bool _isHiding = false;
    bool _staysShownWhileSwitchedOff = false;
    /// Counts the showings, so that a late caller can tell whether the popup is still its own.
    int _showing = 0;
    Tween _alphaTween;
    Tween _scaleTween;
    std::optional<TaskSource<>> _hidden;
    Handle<Node> _homeParent;
};

/// A popup that is shown with a record of what to display and whom to call back. The popup outlives most of its
/// callers, so make those callbacks with `Bind`.
template <class Record> class PopupBase : public Popup {
public:
    using PopupData = Record;
    using Popup::Popup;

    /// False when the popup is showing already, in which case nothing happens.
    bool Show(Record data) {
        if (!PrepareToShow()) return false;
        _data = std::move(data);
        Open([this] { OnShow(_data); });
        return true;
    }

    /// Gives what `Show` gave, once the popup has closed. Cancelling the task hides the popup.
    Task<bool> ShowUntilClosed(Record data) { return StayUntilClosed(Show(std::move(data))); }
    /// The same, calling `shown` as soon as the popup shows, and not at all when it can't.
    Task<bool> ShowUntilClosed(Record data, const std::function<void()>& shown) {
        const bool isShown = Show(std::move(data));
        if (isShown && shown) shown();
        return StayUntilClosed(isShown);
    }

    /// Fills the contents again from another record, while the popup is showing; otherwise nothing happens.
    void Refresh(Record data) {
        if (!IsShowing()) return;
        _data = std::move(data);
        OnShow(_data);
    }

protected:
    /// Fills in the contents.
    virtual void OnShow(const Record& data) = 0;

    /// The record of the last `Show`.
    const Record& Data() const { return _data; }
    Record& Data() { return _data; }

private:
    Record _data{};
};

} // namespace vg
