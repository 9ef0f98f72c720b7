#include "battle/levelups/train/LuckyTrainAction.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/RunLoadout.h"
#include "battle/levelups/pool/ItemPoolManager.h"
#include "battle/levelups/train/LuckyTrainPopup.h"
#include "battle/levelups/train/LuckyTrainResultPopup.h"
#include "combat/components/Hero.h"
#include "combat/components/Runes.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "core/messages/AudioMessages.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

namespace {

constexpr std::string_view Tag = "LUCKTRAIN";
constexpr float SecondsToAdmire = 1;

} // namespace

Task<> LuckyTrainAction::Run() {
    Guard pause = PauseBattle();
    Guard audio = PlayRideAudio();
    _draw = Draw();
    GameLogger::Log(Tag, "[LuckyTrainPopup] Lucky Train opened - reward: {0}, item index: {1}", EnumName(_draw.reward),
                    _draw.headIndex);
    Node& node = _deps.scene.Root().Instantiate("battle/LuckyTrainGameplayPopup");
    Guard onScreen = EncounterView::KeepOnScreen(node);
    auto& popup = node.Add<LuckyTrainPopup>(_draw);
    if (IsAutoPlayOn()) PressButtonsLater(popup);

    co_await popup.WhenStarted();
    Report("start");
    if (co_await popup.WhenStopped()) Report("skip");
    co_await GetScheduler().DelayUnscaled(SecondsToAdmire);

    co_await ShowResult();
    GrantPrizes();
    Report("get");
    // The battle goes on at once, while the popup scales away and then goes by itself.
    popup.Hide();
    onScreen.Dismiss();
    audio.Release();
    pause.Release();
    // The hero must have the items before anything else is rolled.
    co_await GetScheduler().NextFrame();
}

LuckyTrainDraw LuckyTrainAction::Draw() const {
    Random& random = _deps.random;
    const std::vector<std::string>& held = _deps.log.GetAcquiredItemIds(AcquiredEntryType::Item);
    GameLogger::Log(Tag, "[LuckyTrainPopup] Game state updated - Player items: {0}, Tutorial: {1}", held.size(),
                    _deps.loadout.isTutorialRun);
    const auto forced = _deps.loadout.isTutorialRun ? LuckyTrainUtil::TutorialOutcome(_ridesSoFar) : std::nullopt;
    if (forced)
        GameLogger::Log(Tag, "[Tutorial] Forced Lucky Train reward: {0} (#{1})", EnumName(*forced), _ridesSoFar + 1);
    const IronRuneComponent* rune = Filter<IronRuneComponent>(_world, With<PlayerTagComponent>).Single();

    LuckyTrainDraw draw{.reward = forced ? *forced : LuckyTrainUtil::RollOutcome(rune, random),
                        .isForced = forced.has_value(),
                        .strip = _deps.pool.SelectLuckyTrainItems(held),
                        .headIndex = random.Range(0, LuckyTrainUtil::RingSlots)};
    GameLogger::Log(Tag, "[LuckyTrainPopup] Successfully selected {0} items", draw.strip.size());
    random.Shuffle(draw.strip);
    draw.coins = LuckyTrainUtil::RollCoins(draw.reward, random);
    return draw;
}

Guard LuckyTrainAction::PlayRideAudio() const {
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    return Guard([&router = _deps.router] {
        router.Publish(StopLoopingUiSfxEvent{});
        router.Publish(RestoreMusicVolumeEvent{});
    });
}

void LuckyTrainAction::PressButtonsLater(LuckyTrainPopup& popup) const {
    Tweens::Sequence(popup.GetNode())
        .Wait(_deps.autoPlay.luckyTrainStartDelaySeconds)
        .Call([&popup] { popup.PressStart(); })
        .Wait(_deps.autoPlay.luckyTrainSkipDelaySeconds)
        .Call([&popup] { popup.SkipSpin(); })
        .Unscaled();
}

/// The prizes are won whether or not they can be shown.
Task<> LuckyTrainAction::ShowResult() {
    const auto autoClaim = IsAutoPlayOn() ? std::optional(_deps.autoPlay.luckyTrainClaimDelaySeconds) : std::nullopt;
    try {
        co_await _deps.popups.ShowUntilClosed<LuckyTrainResultPopup>({_draw.WonItems(), _draw.coins, autoClaim});
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "Failed to show Lucky Train result popup: {0}", error.what());
    }
}

void LuckyTrainAction::GrantPrizes() {
    _world.Publish(AddCoinsRequest{_draw.coins});
    GameLogger::Log(Tag, "[LuckyTrainResultPopup] Published AddCoinsRequest for {0} coins", _draw.coins);
    for (int index = 0; const Item& item : _draw.WonItems()) {
        _world.Publish(ItemRequest{item.id});
        GameLogger::Log(Tag, "[LuckyTrainResultPopup] Applied item {0}: {1}", index++, item.id);
    }
    GameLogger::Log(Tag, "[LuckyTrainResultPopup] Applied {0} items to player", _draw.ItemCount());
}

void LuckyTrainAction::Report(std::string_view type) const {
    std::vector<std::string> ids;
    for (const Item& item : _draw.WonItems()) ids.push_back(item.id);
    _deps.analytics.LogRiftDraw(type, _draw.ItemCount(), _draw.coins, ids);
}

} // namespace vg
