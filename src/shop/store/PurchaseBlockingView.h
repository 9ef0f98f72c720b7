#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace vg {

class Label;
class LoadingSpinner;
struct PurchaseCompletedEvent;

/// Covers the game with a spinner while a purchase or a call to the server is under way.
class PurchaseBlockingView final : public Behaviour {
public:
    explicit PurchaseBlockingView(Node& node);

private:
    void OnUpdate() override;
    void OnPurchaseCompleted(const PurchaseCompletedEvent& event);
    void Show(std::string_view textKey);
    void Hide();

    Node& _cover = Find("cover");
    Label& _label;
    LoadingSpinner& _spinner;
    /// The spinner turns and the dots count only while the cover is on its way in or up, not as it fades away.
    bool _animating = false;
    std::string _text;
    float _shownFor = 0;
    /// The dots on show, 0 to 3; -1 before the first are drawn.
    int _dots = -1;
    Tween _fade;
};

} // namespace vg
