#pragma once

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/signals/Signal.h"
#include "config/remote/RemoteConfig.h"
#include "core/actions/ILobbyActionProvider.h"
#include "core/boot/BootListeners.h"
#include "core/messages/TimeMessages.h"
#include "core/time/ITimestampProvider.h"
#include "core/util/SeededRandomService.h"
#include "data/events/EventContext.h"
#include "data/events/ILiveopsFeature.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "liveops/events/EventTaskTrack.h"
#include "liveops/events/EventTimeStatus.h"
#include "meta/kit/visuals/RewardIconDatabase.h"
#include "meta/model/rewards/TooltipMessages.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// A themed season's sprite for one kind of reward: the reward-icon database's picture under `iconKey`.
struct EventThemeIcon {
    std::string_view theme;
    std::string_view rewardKey;
    std::string_view iconKey;
};

/// What tells one timed event from another, for the feature that links it to the timed-event engine.
template <class Repo, class Config> struct EventFeatureDescriptor {
    std::string_view type;
    std::string_view tag;
    std::string_view logPrefix; ///< Written before each line of its log, such as "[Event]".
    std::string_view introKeyPrefix;
    /// Stores a new season and its attachment and clears the progress of the last one.
    void (Repo::*resetSeason)(std::string seasonId, std::string attachmentName) = nullptr;
    /// The records of its remote section; null when the section has none.
    std::function<const std::vector<Config>*(const RemoteConfig&)> records;
    /// A task's id is its type and this number, which must tell the tasks apart.
    std::function<int(const typename decltype(Config::quests)::value_type&)> taskNumber;
    /// The saved attachment counts only while a season is saved.
    bool attachmentNeedsSeason = true;
    /// The session counts as ready, and says so, only within a window and with a record in force.
    bool sessionNeedsRecord = false;
    /// How many draws the season's generator has made; null for an event without one.
    std::function<int(const Repo&)> drawCount;
    /// False for a record that can't be played, which then counts as missing; null takes every record.
    std::function<bool(const Config&)> usable;
    /// True while something reached in the active record is left to collect.
    std::function<bool(const Repo&, const Config&)> hasUnclaimed;
    std::vector<EventThemeIcon> themeIcons;
    /// Where the sprites of `themeIcons` are kept; null for an event without themed icons.
    const RewardIconDatabase* icons = nullptr;
};

/// One timed event's link to the engine: whether it runs, which record is in force, how long is left and whether
/// anything is left to collect. It starts a season in the event's repository when a new one comes, and keeps the
/// progress when the engine comes back to the season it holds. `Derived` gives `MakeIntroAction(blocker, key)`.
template <class Repo, class Config, class Quests>
class EventFeature : public ILiveopsFeature, public IBootstrapConfigurationCompleted, public ILobbyActionProvider {
public:
    using Descriptor = EventFeatureDescriptor<Repo, Config>;
    using IntroAction = std::function<std::unique_ptr<IAction>(PanelGroup&)>;

    struct Deps {
        Repo& data;
        const PlayerDataRepo& player;
        Quests& quests;
        ITimestampProvider& clock;
        KeyValueSettings& settings;
        Router& router;
    };
    EventFeature(Deps deps, Descriptor descriptor)
        : _deps(deps),
          _descriptor(std::move(descriptor)),
          // Without a time the engine can't tell whether the event runs: there is nothing for its intro to wait for.
          _noTime(_deps.router.template Subscribe<TrustedTimeUnavailableEvent>([this] { _evaluated = true; })) {}

    Signal<std::int64_t> OnEventStarted;
    Signal<> OnEventEnded;
    Signal<LiveOpState> OnEventStateChanged;
    Signal<EventContext, std::int64_t> OnSessionReadyEvent;

    std::string_view LiveOpsType() const override { return _descriptor.type; }

    bool IsLocked(const EventContext& eventCtx) override {
        const auto found = _records.find(eventCtx.attachmentName);
        if (found == _records.end()) return true;
        const int unlockLevel = found->second.unlockLevel;
        return unlockLevel >= 1 && _deps.player.GetData().level < unlockLevel;
    }
    bool ShouldStart(const EventContext&) override { return true; }
    bool ShouldComplete() override {
        const Config* config = GetActiveConfig();
        return !config || !_descriptor.hasUnclaimed(_deps.data, *config);
    }

    void OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycleState) override {
        _currentState = to;
        _evaluated = true;
        const bool wasActive = _isActive;
        _displayIndex = cycleState.displayIndex;
        _isActive = to == LiveOpState::Active;
        _eventEndTimestamp = _isActive ? cycleState.eventEndTimestamp : 0;

        bool enters = true;
        if (_sessionReady) {
            if (!wasActive && _isActive)
                OnEventStarted.Emit(_eventEndTimestamp);
            else if (wasActive && !_isActive) {
                OnEventEnded.Emit();
                ClearThemeIcons();
                enters = false;
            } else if (!_isActive)
                enters = false;
        }
        if (enters && from != LiveOpState::Active && to == LiveOpState::Active) EnterSeason(cycleState);
        if (!cycleState.attachmentName.empty()) _activeAttachmentName = cycleState.attachmentName;
        // Before the session is ready, its own start puts the season's look on.
        if (_isActive && _sessionReady) PublishThemeIcons();
        OnEventStateChanged.Emit(to);
    }

    void OnSessionReady(const EventContext& eventCtx, std::int64_t utcNowEpoch) override {
        // Also between windows, where no state ever changes: the intro then has nothing to wait for.
        _evaluated = true;
        if (_descriptor.sessionNeedsRecord && (eventCtx.state == EventState::NoEvent || !GetActiveConfig())) return;
        _sessionReady = true;
        if (_isActive) PublishThemeIcons();
        OnSessionReadyEvent.Emit(eventCtx, utcNowEpoch);
    }

    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) override {
        _records.clear();
        const std::vector<Config>* records = _descriptor.records(remoteConfig);
        if (!records) return;
        for (Config record : *records) {
            if (record.attachmentName.empty()) continue;
            if (_descriptor.usable && !_descriptor.usable(record)) {
                GameLogger::LogError(_descriptor.tag, "{} Config {} can't be played, left out", _descriptor.logPrefix,
                                     record.attachmentName);
                continue;
            }
            const auto dropped =
                std::erase_if(record.quests, [](const auto& quest) { return EnumName(quest.type).empty(); });
            if (dropped > 0)
                GameLogger::Log(_descriptor.tag, "{} Skipped {} quest(s) with unknown ChallengeType",
                                _descriptor.logPrefix, dropped);
            for (auto& quest : record.quests)
                quest.id = std::string(EnumName(quest.type)) + "_" + std::to_string(_descriptor.taskNumber(quest));
            std::string name = record.attachmentName;
            _records.insert_or_assign(std::move(name), std::move(record));
        }
        const auto& saved = _deps.data.GetData();
        if (_descriptor.drawCount && saved.seed != 0) RebuildGenerator(_descriptor.drawCount(_deps.data));
        SyncQuests();
        GameLogger::Log(_descriptor.tag, "{} Loaded {} feature config(s)", _descriptor.logPrefix, _records.size());
    }

    /// The lobby may open before the engine has first told the event where it stands: the intro's action then
    /// waits for that, and asks `DueIntroKey` again.
    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource) override {
        if (!_makeIntro || (_evaluated && !DueIntroKey())) return {};
        LobbyActions actions;
        actions.push_back(_makeIntro(blocker));
        return actions;
    }
    /// The key under which this season's intro is recorded as shown, while it is due.
    std::optional<std::string> DueIntroKey() const {
        const std::string& seasonId = _deps.data.GetData().activeSeasonId;
        if (!_isActive || seasonId.empty()) return std::nullopt;
        std::string key = std::string(_descriptor.introKeyPrefix) + seasonId;
        if (_deps.settings.GetInt(key) == 1) return std::nullopt;
        return key;
    }
    /// The engine has told the event its state at least once in this run.
    bool IsEvaluated() const { return _evaluated; }
    /// The intro's action stores that it has been shown for this season.
    void MarkIntroShown(std::string_view prefsKey) { _deps.settings.SetInt(prefsKey, 1); }

    bool IsActive() const { return _isActive; }
    bool IsPendingComplete() const { return _currentState == LiveOpState::PendingComplete; }
    LiveOpState GetCurrentState() const { return _currentState; }
    bool ShouldShowBadge() const { return _isActive || IsPendingComplete(); }
    int GetDisplayIndex() const { return _displayIndex; }
    std::int64_t GetEventEndTimestamp() const { return _eventEndTimestamp; }
    /// The season's generator, positioned where its draws left off; null before the first season.
    SeededRandomService* Rng() { return _rng ? &*_rng : nullptr; }

    EventTimeStatus GetTimeStatus() const {
        if (IsPendingComplete() || _eventEndTimestamp <= 0) return EventTimeStatus::Completed();
        const std::optional<DateTime> now = _deps.clock.TryGetUtcNow();
        if (!now) return EventTimeStatus::Completed();
        const std::int64_t left = _eventEndTimestamp - now->ToUnixSeconds();
        if (left <= 0) return EventTimeStatus::Completed();
        return EventTimeStatus::Running(TimeSpan::FromSeconds(static_cast<double>(left)));
    }

    /// The record of the running or last season, or null.
    const Config* GetActiveConfig() const {
        if (_activeAttachmentName.empty()) {
            const auto& saved = _deps.data.GetData();
            if (_descriptor.attachmentNeedsSeason && saved.activeSeasonId.empty()) return nullptr;
            _activeAttachmentName = saved.activeAttachmentName;
        }
        if (_activeAttachmentName.empty()) return nullptr;
        const auto found = _records.find(_activeAttachmentName);
        return found == _records.end() ? nullptr : &found->second;
    }

    void SyncQuests() {
        const Config* config = GetActiveConfig();
        _deps.quests.SetActiveQuests(config ? config->quests : decltype(config->quests){});
    }

    /// Shows the intro of a new season once; set by the screens, which stand above the rules.
    void SetIntroAction(IntroAction make) { _makeIntro = std::move(make); }

private:
    void EnterSeason(const LiveopsCycleState& cycleState) {
        const auto& saved = _deps.data.GetData();
        if (!saved.activeSeasonId.empty() && saved.activeSeasonId == cycleState.seasonId) {
            _deps.data.SwapAttachment(cycleState.attachmentName);
            _activeAttachmentName = cycleState.attachmentName;
            SyncQuests();
            GameLogger::Log(_descriptor.tag, "{} Config swapped for season: {} (new attachment: {})",
                            _descriptor.logPrefix, cycleState.seasonId, cycleState.attachmentName);
            return;
        }
        (_deps.data.*_descriptor.resetSeason)(cycleState.seasonId, cycleState.attachmentName);
        _activeAttachmentName = cycleState.attachmentName;
        SyncQuests();
        _deps.quests.TakeSnapshots();
        if (_descriptor.drawCount) RebuildGenerator(0);
        GameLogger::Log(_descriptor.tag, "{} New season activated: {} (attachment: {})", _descriptor.logPrefix,
                        cycleState.seasonId, cycleState.attachmentName);
    }

    void RebuildGenerator(int draws) {
        _rng.emplace(_deps.data.GetData().seed);
        _rng->Skip(draws);
    }

    void PublishThemeIcons() {
        ClearThemeIcons();
        const Config* config = GetActiveConfig();
        if (!config) return;
        for (const EventThemeIcon& icon : _descriptor.themeIcons) {
            if (icon.theme != config->themeKey || !_descriptor.icons) continue;
            if (const RewardIcon* picture = _descriptor.icons->rewards.Find(icon.iconKey))
                _deps.router.Publish(ReplaceRewardIconCommand{std::string(icon.rewardKey), picture->icon});
        }
    }
    void ClearThemeIcons() {
        for (const EventThemeIcon& icon : _descriptor.themeIcons)
            _deps.router.Publish(ReplaceRewardIconCommand{std::string(icon.rewardKey)});
    }

    Deps _deps;
    Descriptor _descriptor;
    IntroAction _makeIntro;
    std::map<std::string, Config, std::less<>> _records;
    mutable std::string _activeAttachmentName; ///< Read from the save on first need.
    LiveOpState _currentState = LiveOpState::None;
    bool _isActive = false;
    bool _sessionReady = false;
    bool _evaluated = false;
    Subscription _noTime;
    int _displayIndex = 0;
    std::int64_t _eventEndTimestamp = 0;
    std::optional<SeededRandomService> _rng;
};

} // namespace vg
