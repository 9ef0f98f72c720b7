/*
 * Shows a new feature and, on the claim, either answers at once or first flies the icon to a
 * target and answers when it lands. The popup stays shown during the flight, with its button
 * disabled. OnHide then stops the flight and clears the record for the next showing.
 */
#include "ui/popups/NewFeaturesPopup.h"

#include "core/util/BezierUtils.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

NewFeaturesPopup::NewFeaturesPopup(Node& node) : PopupBase(node), _claimButton(Find<Button>("closeButton")) {}

void NewFeaturesPopup::OnShow(const NewFeaturesPopupData& data) {
    _claimButton.SetInteractable(true);
    _icon.Get<Image>().SetSprite(data.iconSprite);
    // The last flight left the icon at its target, and OnHide puts back only the scale.
    _icon.SetPosition(_originalIconPosition);
    _icon.SetScale(_originalIconScale * data.iconStartScale);
    Find<Label>("descriptionText").SetText(data.description);
}

void NewFeaturesPopup::OnClosePressed() {
    if (_flight.IsAlive()) return;
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::NewFeatureClaim);
    _claimButton.SetInteractable(false);
    Find<ParticleEmitter>("sparkParticles").Stop();
    if (const Handle<Node> target = Data().flyTarget)
        FlyTo(*target);
    else
        Answer(Data().onClose);
}

void NewFeaturesPopup::FlyTo(const Node& target) {
    const Vec2 start = _icon.WorldPosition();
    const Vec2 end = ScreenRect(target).Center();
    // From (0,0) to (400,200) with an offset of (150,0) the control point is (350,100), and
    // halfway the icon is at (275,100), half the offset away from the straight line.
    const Vec2 control = BezierUtils::CalculateArcControlPoint(start, end, Data().curveOffset);
    const auto fly = [=, this, startScale = _icon.Scale()](float t) {
        _icon.SetWorldPosition(BezierUtils::QuadraticBezier(start, control, end, t));
        _icon.SetScale(Lerp(startScale, _originalIconScale, t));
    };
    _flight =
        Tweens::Value(_icon, 0.f, 1.f, Data().flyDuration, fly).Eased(Ease::InOutQuad).OnComplete([this] { Land(); });
}

void NewFeaturesPopup::Land() {
    // Copied because OnHide clears the record. The hide begins before the call, so a callback may
    // show this popup again.
    const auto onClose = Data().onClose;
    Hide();
    if (onClose) onClose();
}

void NewFeaturesPopup::OnHide() {
    _flight.Stop();
    _icon.SetScale(_originalIconScale);
    Data() = {};
}

} // namespace vg
