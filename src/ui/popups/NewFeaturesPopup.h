#pragma once

#include "ui/popups/PopupBase.h"

namespace vg {

class Button;
struct Sprite;

/// The new feature's icon and words, and the flight of the icon to its button in the menu.
struct NewFeaturesPopupData {
    const Sprite* iconSprite = nullptr;
    std::string description{};
    /// The feature's button in the menu. Without one there is no flight.
    Handle<Node> flyTarget{};
    /// Game time.
    float flyDuration = 0.8f;
    /// Bends the flight: it is added to the middle of the straight line.
    Vec2 curveOffset{150, 0};
    /// The icon's size while it waits, as a factor of the size that it lands with.
    float iconStartScale = 1;
    std::function<void()> onClose{};
};

/// Announces a feature that was just unlocked. At a tap its icon flies to the feature's button.
class NewFeaturesPopup final : public PopupBase<NewFeaturesPopupData> {
public:
    explicit NewFeaturesPopup(Node& node);

    /// The claim.
    void OnClosePressed() override;

private:
    void OnShow(const NewFeaturesPopupData& data) override;
    void OnHide() override;
    void FlyTo(const Node& target);
    void Land();

    Node& _icon = Find("iconImage");
    Button& _claimButton;
    Vec2 _originalIconPosition = _icon.Position();
    Vec2 _originalIconScale = _icon.Scale();
    Tween _flight;
};

} // namespace vg
