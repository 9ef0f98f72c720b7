#include "pvp/arena_ui/PvpArenaLeagueChangePopup.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// The cards' carousel: a side slot lies this far from the centre, where a card is this small and faint.
constexpr float TravelX = 700;
constexpr float EdgeScale = 0.55f;
constexpr float EdgeAlpha = 0;
constexpr float ScrollSeconds = 0.9f;
constexpr float PunchStrength = 0.35f;
constexpr float PunchSeconds = 0.5f;
constexpr float PunchFrequency = 6;
/// On a promotion the new card bounces this long before it comes to rest.
constexpr float PunchLead = 0.5f;
constexpr float RevealSeconds = 0.3f;
constexpr float MessageRise = 60;
constexpr float PromptPulseSeconds = 0.6f;
constexpr float PromptMinAlpha = 0.25f;
constexpr float GlowMinScale = 0.89f;
constexpr float GlowPulsePeriod = 1.3f;
/// The rays' size in the layout is their resting size, this many times the card's.
constexpr float GlowPopBaseScale = 1.6f;
constexpr float GlowPopFadeSeconds = 0.6f;
constexpr float GlowPopDelay = 0.3f;
constexpr float GlowPopPunchStrength = 0.2f;
constexpr float GlowPopPunchSeconds = 0.5f;
constexpr float GlowPopPunchFrequency = 4;
// A streak of light crosses each league's icon, then waits before it crosses again. Both ends lie off the icon.
constexpr float ShineStart = -0.2f;
constexpr float ShineEnd = 1.2f;
constexpr float ShineSeconds = 2;
constexpr float ShineHoldSeconds = 1;

} // namespace

PvpArenaLeagueChangePopup::PvpArenaLeagueChangePopup(Node& node)
    : PopupBase(node),
      _oldCard(Find("oldCard")),
      _newCard(Find("newCard")),
      _message(Find("messageText")),
      _prompt(Find("tapPromptText")) {
    OnTap("tapButton", [this] { OnTapped(); });
}

void PvpArenaLeagueChangePopup::OnShow(const PvpArenaLeagueChangeData& data) {
    if (!_homeKnown) {
        RebuildLayout(GetNode());
        _messageHomeY = _message.Position().y;
        _homeKnown = true;
    }
    if (!data.oldIcon.empty()) _oldCard.Find<Image>("oldLeagueIcon").SetSprite(data.oldIcon);
    if (!data.newIcon.empty()) _newCard.Find<Image>("newLeagueIcon").SetSprite(data.newIcon);
    _oldCard.Find<Label>("oldLeagueText").SetText(data.oldName);
    _newCard.Find<Label>("newLeagueText").SetText(data.newName);
    _message.GetInChildren<Label>().SetText(data.message);
    StopSequence();
    _complete = false;
    _newCard.SetActive(true);
    _newCard.Find("newLeagueText").SetActive(false);
    _newCard.Find("glowPop").SetActive(data.promotion);
    StopGlows();
    // The old card keeps its rays; only the new one's depend on the way the player went.
    if (data.promotion) StartGlows(0, true);
    StartGlows(1, data.promotion);
    _oldCard.SetActive(data.promotion);
    PlaceCard(_oldCard, 0);
    PlaceCard(_newCard, data.promotion ? TravelX : 0);
    RevealMessage(0);
    // Only faded out, so that the popup keeps its size when the prompt appears.
    _prompt.SetAlpha(0);
    Spawn(PlaySequence(data.promotion));
}

void PvpArenaLeagueChangePopup::PlaceCard(Node& card, float x) const {
    const float closeness = 1 - std::clamp(std::abs(x) / TravelX, 0.0f, 1.0f);
    card.SetPosition({x, card.Position().y});
    card.SetScale(EdgeScale + closeness * (1 - EdgeScale));
    card.SetAlpha(EdgeAlpha + closeness * (1 - EdgeAlpha));
}

void PvpArenaLeagueChangePopup::RevealMessage(float progress) {
    _message.SetAlpha(progress);
    _message.SetPosition({_message.Position().x, _messageHomeY - MessageRise * (1 - std::clamp(progress, 0.0f, 1.0f))});
}

Task<> PvpArenaLeagueChangePopup::PlaySequence(bool promotion) {
    if (promotion) {
        // The new card reaches its full size while it still moves in, and bounces as it comes to rest.
        const float growShare = ScrollSeconds > PunchLead ? 1 - PunchLead / ScrollSeconds : 1;
        _punch = Tweens::PunchScale(_newCard, PunchStrength, PunchSeconds, PunchFrequency)
                     .Delayed(std::max(ScrollSeconds - PunchLead, 0.0f))
                     .Unscaled();
        _active = Tweens::Value(GetNode(), 0.0f, 1.0f, ScrollSeconds,
                                [this, growShare](float t) {
                                    const float p = std::clamp(t, 0.0f, 1.0f);
                                    PlaceCard(_oldCard, -p * TravelX);
                                    const float x = TravelX * (1 - p);
                                    PlaceCard(_newCard, x);
                                    const float grown = growShare <= 0 ? 1 : std::clamp(t / growShare, 0.0f, 1.0f);
                                    _newCard.SetScale(EdgeScale + grown * (1 - EdgeScale));
                                })
                      .Eased(Ease::InOutCubic)
                      .Unscaled();
        co_await _active;
        _oldCard.SetActive(false);
    } else {
        _punch = Tweens::PunchScale(_newCard, PunchStrength, PunchSeconds, PunchFrequency).Unscaled();
    }
    _newCard.Find("newLeagueText").SetActive(true);
    _active = Tweens::Value(GetNode(), 0.0f, 1.0f, RevealSeconds, [this](float t) { RevealMessage(t); })
                  .Eased(Ease::OutCubic)
                  .Unscaled();
    co_await _active;
    Complete();
}

void PvpArenaLeagueChangePopup::StopSequence() {
    CancelTasks();
    _active.Stop();
    _punch.Stop();
    _promptPulse.Stop();
}

void PvpArenaLeagueChangePopup::StartGlows(int card, bool rays) {
    Node& node = card == 0 ? _oldCard : _newCard;
    Image& icon = node.Find<Image>(card == 0 ? "oldLeagueIcon" : "newLeagueIcon");
    icon.SetMaterial(Material::Shine(ShineStart));
    _iconShine[card] = Tweens::Sequence(icon.GetNode())
                           .Then(Tweens::Value(icon.GetNode(), ShineStart, ShineEnd, ShineSeconds,
                                               [&icon](float at) { icon.SetMaterial(Material::Shine(at)); }))
                           .Wait(ShineHoldSeconds)
                           .Forever()
                           .Unscaled();
    Node& glow = node.Find("glow");
    glow.SetScale(GlowMinScale);
    _glowPulse[card] =
        Tweens::Scale(glow, 1, GlowPulsePeriod * 0.5f).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo).Unscaled();
    if (!rays) return;
    Node& pop = node.Find("glowPop");
    pop.SetScale(1);
    pop.SetAlpha(0);
    _glowPopFade[card] = Tweens::Fade(pop, 1, GlowPopFadeSeconds).Delayed(GlowPopDelay).Unscaled();
    _glowPopPunch[card] =
        Tweens::PunchScale(pop, GlowPopPunchStrength / GlowPopBaseScale, GlowPopPunchSeconds, GlowPopPunchFrequency)
            .Delayed(GlowPopDelay)
            .Unscaled();
}

void PvpArenaLeagueChangePopup::StopGlows() {
    for (int card = 0; card < 2; ++card) {
        _glowPulse[card].Stop();
        _glowPopFade[card].Stop();
        _glowPopPunch[card].Stop();
        _iconShine[card].Stop();
    }
    // The streak rests off the icons.
    _oldCard.Find<Image>("oldLeagueIcon").SetMaterial(Material::Shine(ShineEnd));
    _newCard.Find<Image>("newLeagueIcon").SetMaterial(Material::Shine(ShineEnd));
}

void PvpArenaLeagueChangePopup::SnapToEnd() {
    StopSequence();
    _oldCard.SetActive(false);
    PlaceCard(_newCard, 0);
    _newCard.Find("newLeagueText").SetActive(true);
    RevealMessage(1);
    Complete();
}

void PvpArenaLeagueChangePopup::Complete() {
    _complete = true;
    _prompt.SetAlpha(PromptMinAlpha);
    _promptPulse = Tweens::Fade(_prompt, 1, PromptPulseSeconds).Forever(LoopMode::Yoyo).Unscaled();
}

void PvpArenaLeagueChangePopup::OnTapped() {
    if (_complete) return OnClosePressed();
    SnapToEnd();
}

} // namespace vg
