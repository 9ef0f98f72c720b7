/*
 * Draws a ride in full when it opens and then acts it out: outcome, cards and coins are fixed
 * before the start button works. The phase goes from Closed through Ready and Spinning to Stopped,
 * and guards both buttons. During the spin the machine's timeline and the glow trail run side by
 * side; the timeline's end tells the trail to slow down, and OnUpdate notices when it rests. A
 * skip takes a shorter way to the same Stop, which reveals the cards and tells the callbacks.
 */
#include "battle/levelups/train/LuckyTrainPopup.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "battle/levelups/train/LuckyTrainMachine.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "combat/components/Runes.h"
#include "combat/items/ItemGrants.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/visuals/ItemVisuals.h"
#include "config/visuals/LuckyTrainVisuals.h"
#include "core/messages/AudioMessages.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

namespace vg {

namespace {

constexpr std::string_view Tag = "LUCKTRAIN";
constexpr float SpinLoopVolume = 0.5f;
constexpr float SelectionDip = 0.8f;
constexpr float SelectionDipSeconds = 0.15f;
constexpr float CoinBounce = 1.1f;
constexpr float CoinBounceSeconds = 0.2f;

} // namespace

void LuckyTrainItemController::UpdateView(std::string_view icon, std::string_view background) {
    Find<SpriteRenderer>("itemIcon").SetSprite(icon);
    Find<SpriteRenderer>("background").SetSprite(background);
}

void LuckyTrainItemController::PlaySelectionEffect(std::string_view selectedBackground) {
    Find<SpriteRenderer>("background").SetSprite(selectedBackground);
    auto& sparkle = Find<ParticleEmitter>("selectionParticle");
    sparkle.Stop();
    sparkle.Clear();
    sparkle.Play();
    // Two yoyo loops make one dip: down to 0.8 in 0.15 s and back in another 0.15 s.
    Tweens::Scale(GetNode(), SelectionDip, SelectionDipSeconds)
        .Eased(Ease::InOutQuad)
        .Looped(2, LoopMode::Yoyo)
        .Unscaled();
}

LuckyTrainPopup::LuckyTrainPopup(Node& node, Deps deps, Battle battle)
    : EncounterView(node), _deps(deps), _battle(battle), _machine(Find("train").Add<LuckyTrainMachine>()) {
    // Kept by index next to _glows, which is a copied list because Reveal moves glows out of
    // _glowHome, whose children would then no longer give their order.
    for (Node* glow : _glows) _glowAlphas.push_back(glow->Alpha());
    OnTap("startButton", [this] { StartSpin(); });
    OnTap("tapToContinueButton", [this] { SkipSpin(); });
}

void LuckyTrainPopup::UpdateGameState(std::vector<std::string> playerItems, bool isTutorial) {
    _playerItems = std::move(playerItems);
    _isTutorialMode = isTutorial;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Game state updated - Player items: {0}, Tutorial: {1}", _playerItems.size(),
                    _isTutorialMode);
}

void LuckyTrainPopup::Show() {
    if (_isShowing || !_itemPoolManager) return;
    // A popup still scaling away from the last ride comes straight back.
    Tweens::Stop(GetNode());
    // Otherwise the end of Hide's scaling would switch the reopened popup off.
    Tweens::Stop(_container);
    GetNode().SetActive(true);
    GetNode().SetAlpha(1);
    _isShowing = true;
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    Draw();
    ResetLooks();
    FillStrip();
    _container.SetScale(0);
    Tweens::Scale(_container, 1.f, _deps.config.showDuration).Eased(Ease::OutBack).Unscaled();
    _phase = Phase::Ready;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Lucky Train opened - reward: {0}, item index: {1}", EnumName(_draw.reward),
                    _draw.headIndex);
    // Read once per opening, so that a change of auto-play during the ride counts from the next
    // one.
    const AutoPlayComponent* autoPlay = Filter<AutoPlayComponent>(_battle.world).Single();
    _isAutoPlay = autoPlay && autoPlay->isActive;
    if (_isAutoPlay) PressButtonsLater();
}

void LuckyTrainPopup::Draw() {
    // These rolls come from the battle's random numbers in a set order: outcome, head, shuffle,
    // coins. Moving one changes what the same seed gives. The wheel's retries use _deps.random and
    // leave this order alone.
    Random& random = _battle.random;
    std::optional<LuckyTrainReward> forced;
    if (_isTutorialMode) forced = LuckyTrainUtil::TutorialOutcome(_tutorialRewardCounter);
    // The counter moves on inside the log call's arguments, so the tutorial's order depends on
    // this statement. The first forced ride is chosen with the counter at 0 and logged as #1.
    if (forced)
        GameLogger::Log(Tag, "[Tutorial] Forced Lucky Train reward: {0} (#{1})", EnumName(*forced),
                        ++_tutorialRewardCounter);
    const IronRuneComponent* rune = Filter<IronRuneComponent>(_battle.world, With<PlayerTagComponent>).Single();
    // The new draw replaces the old one whole, so no strip or coins of the last ride remain. A
    // forced outcome skips RollOutcome.
    _draw = {.reward = forced ? *forced : LuckyTrainUtil::RollOutcome(rune, random), .isForced = forced.has_value()};
    _draw.headIndex = random.Range(0, LuckyTrainUtil::RingSlots);
    _draw.strip = _itemPoolManager->SelectLuckyTrainItems(_playerItems);
    GameLogger::Log(Tag, "[LuckyTrainPopup] Successfully selected {0} items", _draw.strip.size());
    random.Shuffle(_draw.strip);
    _draw.coins = LuckyTrainUtil::RollCoins(_draw.reward, random);
}

/// Everything that the last ride left changed goes back as the prefab has it.
void LuckyTrainPopup::ResetLooks() {
    Node& start = Find("startPart");
    Tweens::Stop(start);
    start.SetScale(1);
    start.SetActive(true);
    Find("tapToContinueButton").SetActive(false);
    _coinCount.Stop();
    Tweens::Stop(_coinParent);
    _coinParent.SetScale(1);
    Find<WorldText>("coinText").SetText("0");
    Find<ParticleEmitter>("headerGlowParticle").Stop();
    _glowHome.SetActive(false);
    for (std::size_t index = 0; index < _glows.size(); ++index) {
        // A glow that Reveal hung on a card comes home first, so that the scale below is relative
        // to _glowHome again.
        if (_glows[index]->Parent() != &_glowHome) _glows[index]->SetParent(_glowHome);
        _glows[index]->SetScale(1);
        // The fade stops before the alpha is set, or it would go on to overwrite it.
        Tweens::Stop(*_glows[index]);
        _glows[index]->SetAlpha(_glowAlphas[index]);
        _glows[index]->SetActive(true);
    }
    for (Node* slot : _slots) {
        Tweens::Stop(*slot);
        slot->SetScale(1);
    }
    _trail.emplace(_deps.config);
    // Each opening plays its ride with states of its own.
    if (_currentState) _currentState->Exit(false);
    // _currentState points into _states, so it is left and cleared before the new states replace
    // the old; EnterState would otherwise call Exit on a destroyed state.
    _currentState = nullptr;
    _states = MakeLuckyTrainStates(*this);
    EnterState(LuckyTrainState::Spawn);
}

void LuckyTrainPopup::EnterState(LuckyTrainState next) {
    if (_currentState) _currentState->Exit(false);
    _currentState = _states[static_cast<std::size_t>(next)].get();
    _currentState->Enter();
}

void LuckyTrainPopup::PlayIdle() { _machine.Reset(); }

void LuckyTrainPopup::PlayOutcome(LuckyTrainReward reward) {
    // The coins are to reach their total when the glows come to rest, not when the wheel does.
    // With a 6 s show and 1.5 s of slowing they count for 7.5 s.
    const float spinSeconds =
        _machine.Run(reward, _deps.config, _deps.random,
                     {.onStageReached = [this](LuckyTrainReward stage) { BrightenGlows(stage); },
                      .onOutcomeShown = [this] { _trail->TriggerDeceleration(_draw.headIndex); }});
    StartCoinAnimationWithDuration(spinSeconds + _trail->CalculateTrueDecelerationTime(spinSeconds, _draw.headIndex));
}

void LuckyTrainPopup::ShowOutcomeAtOnce() { _machine.ShowOutcome(); }

void LuckyTrainPopup::StopShow() { _machine.Stop(); }

void LuckyTrainPopup::FillStrip() {
    for (std::size_t slot = 0; slot < _slots.size() && slot < _draw.strip.size(); ++slot) {
        const Item& item = _draw.strip[slot];
        Node& node = *_slots[slot];
        // The controller is added the first time a slot is filled and reused on later rides;
        // Reveal expects to find it on each won card.
        auto* card = node.TryGet<LuckyTrainItemController>();
        (card ? *card : node.Add<LuckyTrainItemController>())
            .UpdateView(_deps.icons.GetIconById(item.id),
                        _deps.backgrounds.GetBackgroundForRarity(GetRarityFromQuality(item.quality)));
    }
}

void LuckyTrainPopup::PressButtonsLater() {
    if (!_autoPlayConfig) return;
    // The second wait starts at the first press: with delays of 1 s and 2 s, start is pressed at 1
    // s and skip at 3 s. If the player was quicker, the phase check makes the late press do
    // nothing.
    _autoPlay = Tweens::Sequence(GetNode())
                    .Wait(_autoPlayConfig->luckyTrainStartDelaySeconds)
                    .Call([this] { PressStart(); })
                    .Wait(_autoPlayConfig->luckyTrainSkipDelaySeconds)
                    .Call([this] { SkipSpin(); })
                    .Unscaled();
}

LuckyTrainPopup::AnalyticsData LuckyTrainPopup::GetAnalyticsData() const {
    AnalyticsData data{.itemCount = _draw.ItemCount(), .coinCount = _draw.coins};
    for (const Item& item : _draw.WonItems()) data.itemIds.push_back(item.id);
    return data;
}

LuckyTrainResultPopupData LuckyTrainPopup::GenerateResultData() const {
    LuckyTrainResultPopupData data;
    if (!_draw.strip.empty()) {
        data.items = _draw.WonItems();
        data.coinsEarned = _draw.coins;
    }
    if (_isAutoPlay) data.autoClaimDelaySeconds = GetAutoClaimDelaySeconds();
    return data;
}

float LuckyTrainPopup::GetAutoClaimDelaySeconds() const {
    return _autoPlayConfig ? _autoPlayConfig->luckyTrainClaimDelaySeconds : 0;
}

void LuckyTrainPopup::StartSpin() {
    if (_phase != Phase::Ready) return;
    // Set first: the button takes buttonHideDuration to shrink, and a second tap in that time must
    // not start the ride again.
    _phase = Phase::Spinning;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Start button clicked - reward: {0}, item index: {1}",
                    EnumName(_draw.reward), _draw.headIndex);
    // Sounds until Stop, or Hide when the ride is cut off, publishes the stop event.
    _deps.router.Publish(StartLoopingUiSfxEvent{UiSfxId::LuckyTrainSpinLoop, SpinLoopVolume});
    Tweens::Scale(Find("startPart"), 0.f, _deps.config.buttonHideDuration)
        .Eased(Ease::InBack)
        .Unscaled()
        .OnComplete([this] {
            Find("startPart").SetActive(false);
            // The ride may have ended while the button shrank, so the phase is asked again; a
            // forced ride offers no skip.
            Find("tapToContinueButton").SetActive(IsSpinning() && !_draw.isForced);
        });

    _glowHome.SetActive(true);
    PlaceGlows(_trail->Head());
    Find<ParticleEmitter>("headerGlowParticle").Play();
    GameLogger::Log(Tag, "[LuckyTrainPopup] Starting spin at full speed - will spin until deceleration is triggered");
    EnterState(SelectedStateFor(_draw.reward));
    if (OnSpinStarted) OnSpinStarted();
}

void LuckyTrainPopup::PressStart() {
    // Checked here too, so that a late auto-play press makes no click sound.
    if (_phase != Phase::Ready) return;
    _deps.router.Publish(PlaySfxEvent{SfxId::ButtonClick});
    StartSpin();
}

void LuckyTrainPopup::SkipSpin() {
    if (!IsSpinning() || _draw.isForced) return;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Skipped to final animations - showing {0} selected items instantly",
                    _draw.ItemCount());
    // The show jumps to its end, and stays in the outcome's state.
    _currentState->Exit(true);
    Stop(true);
}

void LuckyTrainPopup::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    // Has to come before the phase changes. After Stop the loop has already been told to end.
    if (IsSpinning()) _deps.router.Publish(StopLoopingUiSfxEvent{});
    _phase = Phase::Closed;
    _autoPlay.Stop();
    _deps.router.Publish(RestoreMusicVolumeEvent{});
    OnSpinCompleted = {};
    Tweens::Fade(GetNode(), 0, _deps.config.hideDuration).Eased(Ease::InQuad).Unscaled();
    Tweens::Scale(_container, 0.f, _deps.config.hideDuration).Eased(Ease::InBack).Unscaled().OnComplete([this] {
        GetNode().SetActive(false);
        // The callback is taken out before it is called, so it runs once and may set a new one for
        // the next ride.
        if (auto completed = std::exchange(OnCompleted, {})) completed();
    });
}

void LuckyTrainPopup::OnUpdate() {
    if (!IsSpinning()) return;
    _trail->Advance(UnscaledDeltaTime());
    PlaceGlows(_trail->Head());
    // The trail runs on until TriggerDeceleration lets it slow. Once it rests, Stop leaves the
    // Spinning phase, so this end is reached once a ride.
    if (!_trail->HasStopped()) return;
    GameLogger::Log(Tag, "[LuckyTrainPopup] Spin complete - target: {0}, actual: {1}", _draw.headIndex, _trail->Head());
    Stop(false);
}

void LuckyTrainPopup::StartCoinAnimationWithDuration(float seconds) {
    const auto show = [&text = Find<WorldText>("coinText")](float coins) {
        // Rounded down, so the counter is never ahead of the count: 250 coins over 5 s show 62
        // after 1.25 s.
        text.SetText(std::to_string(FloorToInt(coins)));
    };
    GameLogger::Log(Tag, "[LuckyTrainPopup] Starting coin animation - target: {0} coins in {1:.2f}s", _draw.coins,
                    seconds);
    _coinCount =
        Tweens::Value(GetNode(), 0.f, static_cast<float>(_draw.coins), seconds, show).Eased(Ease::Linear).Unscaled();
    // It swells quickly and sinks slowly, then quickens back to rest.
    Tweens::Scale(_coinParent, CoinBounce, CoinBounceSeconds)
        .Eased(Ease::OutQuad)
        .Then(Tweens::Scale(_coinParent, 1.f, CoinBounceSeconds).Eased(Ease::InQuad))
        .Forever()
        .Unscaled();
}

void LuckyTrainPopup::PlaceGlows(int head) {
    for (int behind = 0; Node * glow : _glows)
        glow->SetPosition(_slots[LuckyTrainUtil::SlotBehind(head, behind++)]->Position());
}

/// Each stage wins two more cards, whose glows then shine like the head's. A ride to x5 fades every stage with its own
/// values, and only with the five glows that such a ride needs: fewer leave the glows as they are.
void LuckyTrainPopup::BrightenGlows(LuckyTrainReward stage) {
    const LuckTrainAnimationConfig& config = _deps.config;
    const bool isTop = _draw.reward == LuckyTrainReward::FiveReward;
    if (_glows.size() <= (isTop ? 4u : 2u)) return;
    const float fade = isTop ? config.x5GlowFadeDuration : config.x3GlowFadeDuration;
    float delay = isTop ? config.x5GlowInitialDelay : config.x3GlowInitialDelay;
    if (isTop)
        GameLogger::Log(Tag, "[X5SelectedState] Playing X5 glow animation - fading in glows {0} and {1}",
                        static_cast<int>(stage) - 2, static_cast<int>(stage) - 1);
    // The stage's value is its number of cards: x3 takes the first three glows and keeps glows 1
    // and 2, x5 takes five and keeps 3 and 4. With an initial delay of 0.2 s and a step of 0.1 s,
    // the two fades start at 0.2 s and 0.3 s.
    for (Node* glow : std::span(_glows).first(static_cast<std::size_t>(stage)).last(2)) {
        Tweens::Fade(*glow, 1, fade).Delayed(delay).Unscaled();
        delay += isTop ? config.x5GlowDelay : config.x3GlowDelay;
    }
}

void LuckyTrainPopup::StopCoinAnimation() {
    // Complete jumps to the full prize, which a skip needs; the bounce repeats forever and would
    // not end by itself.
    _coinCount.Complete();
    Tweens::Stop(_coinParent);
    _coinParent.SetScale(1);
    GameLogger::Log(Tag, "[LuckyTrainPopup] Coin animation complete - final: {0}", _draw.coins);
}

void LuckyTrainPopup::Stop(bool skipped) {
    _deps.router.Publish(StopLoopingUiSfxEvent{});
    Find("tapToContinueButton").SetActive(false);
    StopCoinAnimation();
    // A skip can catch the glows anywhere on the ring, so they are moved to the won cards before
    // Reveal hangs them there in place.
    PlaceGlows(_draw.headIndex);
    if (skipped) {
        // The glows of every card won shine in full at once, those still to brighten too.
        for (int behind = 0; behind < std::min(_draw.ItemCount(), static_cast<int>(_glows.size())); ++behind)
            _glows[static_cast<std::size_t>(behind)]->SetAlpha(1);
        ShowSelectedItemsInstantly(_draw.ItemCount());
    } else {
        // These reveals run on their own; OnSpinCompleted below doesn't wait for them.
        PlaySequentialSelection(_draw.ItemCount(), _deps.config.selectionDelay);
    }
    _phase = Phase::Stopped;
    // A skipped ride tells both callbacks, the skip first. The phase is already Stopped, so a
    // handler can't start or skip this ride again.
    if (skipped && OnSkipped) OnSkipped();
    if (!skipped)
        GameLogger::Log(Tag, "[LuckyTrainPopup] Invoking OnSpinCompleted callback (is null: {0})", !OnSpinCompleted);
    if (OnSpinCompleted) OnSpinCompleted();
}

void LuckyTrainPopup::HideGlowsBeyond(int count) {
    GameLogger::Log(Tag, "[LuckyTrainPopup] Hiding glows beyond index {0}", count - 1);
    // With a count of 3, glows 0, 1 and 2 stay and any others are switched off.
    for (int behind = 0; Node * glow : _glows) glow->SetActive(behind++ < count);
    auto& headerGlow = Find<ParticleEmitter>("headerGlowParticle");
    headerGlow.Stop();
    headerGlow.Clear();
}

void LuckyTrainPopup::PlaySequentialSelection(int count, float interval) {
    HideGlowsBeyond(count);
    // The first card has no delay: five cards at 0.2 s apart are revealed from 0 s to 0.8 s.
    for (int behind = 0; behind < count; ++behind)
        Tweens::Delay(GetNode(), static_cast<float>(behind) * interval).Unscaled().OnComplete([this, behind] {
            _deps.router.Publish(PlayUiSfxEvent{UiSfxId::LuckyTrainItemReveal});
            GameLogger::Log(Tag, "[LuckyTrainPopup] Playing selection effect for item {0} at index {1}", behind,
                            LuckyTrainUtil::SlotBehind(_draw.headIndex, behind));
            Reveal(behind);
        });
}

/// A skip shows every card at once, with one sound.
void LuckyTrainPopup::ShowSelectedItemsInstantly(int count) {
    _deps.router.Publish(PlayUiSfxEvent{UiSfxId::LuckyTrainItemReveal});
    HideGlowsBeyond(count);
    for (int behind = 0; behind < count; ++behind) {
        GameLogger::Log(Tag, "[LuckyTrainPopup] Instantly showing selected item {0} at index {1}", behind,
                        LuckyTrainUtil::SlotBehind(_draw.headIndex, behind));
        Reveal(behind);
    }
}

void LuckyTrainPopup::Reveal(int behindHead) {
    const std::size_t slot = LuckyTrainUtil::SlotBehind(_draw.headIndex, behindHead);
    // The glow stays where it shone, and dips with its card.
    if (behindHead < std::ssize(_glows))
        _glows[static_cast<std::size_t>(behindHead)]->SetParent(*_slots[slot], KeepPose::World);
    // Outside the check above, so a won card that has no glow still gets its effect.
    _slots[slot]->Get<LuckyTrainItemController>().PlaySelectionEffect(_deps.backgrounds.selectedBackground);
}

} // namespace vg
