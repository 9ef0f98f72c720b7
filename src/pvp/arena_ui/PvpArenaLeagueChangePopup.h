#pragma once

#include "base/Subscription.h"
#include "base/math/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Image;

struct PvpArenaLeagueChangePopupData {
    bool isPromotion = false;
    std::string oldIcon;
    /// The league's name, lettered as art.
    std::string oldNameImage;
    std::string newIcon;
    std::string newNameImage;
    /// Rich text: the league's name is ours.
    std::string message;
    /// The player closes the popup, by a tap once it has played or by the back key at any time.
    std::function<void()> onClose;
};

/// One league's card: its icon and lettered name, each crossed by a streak of light now and then, a breathing glow,
/// sparkles that twinkle in turn, and on a promotion rays that fade in behind it.
class PvpArenaLeagueChangeCardView final : public Behaviour {
public:
    explicit PvpArenaLeagueChangeCardView(Node& node);

    void Bind(std::string_view icon, std::string_view nameImage);
    /// Shown, its name's streak starts.
    void SetNameVisible(bool visible);
    /// Shown, the rays fade in and bounce once; hidden, they rest.
    void SetGlowPopVisible(bool visible);

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartGlowPop();
    void StopGlowPop();
    void StopShines();
    void StopSparkles();

    Image& _icon;
    Image& _name;
    Node& _glow;
    Node& _glowPop;
    std::vector<Node*> _sparkles;
    /// As laid out.
    std::vector<Vec2> _sparkleScales;
    bool _glowPopVisible = true;
    Tween _glowPulse;
    Tween _glowPopFade;
    Tween _glowPopPunch;
    Tween _glowSpin;
    Tween _iconShine;
    Tween _nameShine;
    std::vector<Tween> _sparklePulses;
    std::vector<Tween> _sparkleSpins;
};

/// The league that a new week seated the player in. On a promotion the old card slides away to the left as the new
/// one comes in from the right; otherwise the new card alone bounces. Its name and a message follow. A tap skips to
/// the end, and the next one closes.
class PvpArenaLeagueChangePopup final : public PopupBase<PvpArenaLeagueChangePopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaLeagueChange";

    explicit PvpArenaLeagueChangePopup(Node& node);

    /// The popup has no close button, yet the back key closes it at any time, even while the cards still move.
    void OnBackPressed() override { OnClosePressed(); }
    void OnClosePressed() override;

private:
    /// The message's place is taken from the layout once, so that a popup shown again never takes a lowered one.
    void OnBeforeShow() override;
    void OnShow(const PvpArenaLeagueChangePopupData& data) override;
    /// Once hidden, by a tap or the back key at any point, nothing of the sequence runs on.
    void OnHide() override { Teardown(); }
    void OnDeactivated() override { Teardown(); }
    void SetInitialPose(bool isPromotion);
    Task<> PlaySequence(bool isPromotion);
    /// A card `x` from the centre: smaller and fainter towards the sides.
    void ApplyCardByOffset(PvpArenaLeagueChangeCardView& card, float x) const;
    /// One step of the promotion's scroll, at the eased progress `t`.
    void ScrollCarousel(float t);
    /// The new card reaches its full size while it still moves in, and bounces as it comes to rest.
    [[nodiscard]] static float NewCardScaleProgress(float t);
    void RevealMessage(float t);
    void CompleteSequence();
    void SnapToFinalState();
    void OnTapped();
    void CancelSequence();
    void Teardown();

    Tween _active;
    Tween _punch;
    Tween _promptPulse;
    PvpArenaLeagueChangeCardView& _oldCard;
    PvpArenaLeagueChangeCardView& _newCard;
    Node& _message;
    Node& _prompt;
    Subscription _tap;
    float _messageHomeY = 0;
    bool _homeCaptured = false;
    bool _sequenceComplete = false;
};

} // namespace vg
