#pragma once

#include "engine/tween/Tween.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string>

namespace vg {

struct PvpArenaLeagueChangeData {
    std::string oldIcon;
    std::string newIcon;
    std::string oldName;
    std::string newName;
    bool promotion = false;
    /// Rich text: the league's name is ours.
    std::string message;
};

/// The league that a new week seated the player in. On a promotion the old card slides away to the left as the new
/// one comes in from the right; otherwise the new card alone bounces. Its name and a message follow. A tap skips to
/// the end, and the next one closes.
class PvpArenaLeagueChangePopup final : public PopupBase<PvpArenaLeagueChangeData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaLeagueChange";

    explicit PvpArenaLeagueChangePopup(Node& node);

    /// The popup has no close button, yet the back key closes it at any time, even while the cards still move.
    void OnBackPressed() override { OnClosePressed(); }

private:
    void OnShow(const PvpArenaLeagueChangeData& data) override;
    /// Once hidden, by a tap or the back key at any point, nothing of the sequence runs on.
    void OnHide() override {
        StopSequence();
        StopGlows();
    }
    void OnDeactivated() override {
        StopSequence();
        StopGlows();
    }
    Task<> PlaySequence(bool promotion);
    /// A card `x` from the centre: smaller and fainter towards the sides.
    void PlaceCard(Node& card, float x) const;
    void RevealMessage(float progress);
    void StopSequence();
    /// A card's glow breathes; with `rays`, the rays behind it fade in and bounce once.
    void StartGlows(int card, bool rays);
    void StopGlows();
    void SnapToEnd();
    void Complete();
    void OnTapped();

    Tween _active;
    Tween _punch;
    Tween _promptPulse;
    // Of the old card, then the new one.
    Tween _glowPulse[2];
    Tween _glowPopFade[2];
    Tween _glowPopPunch[2];
    Tween _iconShine[2];
    Node& _oldCard;
    Node& _newCard;
    Node& _message;
    Node& _prompt;
    float _messageHomeY = 0;
    bool _homeKnown = false;
    bool _complete = false;
};

} // namespace vg
