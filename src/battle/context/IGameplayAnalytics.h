#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vg {

struct Item;

/// Whether a wave report marks its start or its end.
enum class WaveEventType { Start, End };

/// One offer of the bargainer: a gift and its price.
struct BargainPair {
    std::string goodId;
    std::string badId;
    bool operator==(const BargainPair&) const = default;
};

/// Reports a run to analytics. As it stands it reports nothing, which is right for a battle that nobody watches.
class IGameplayAnalytics {
public:
    virtual ~IGameplayAnalytics() = default;

    virtual void LogGameStart() {}
    virtual void LogWave(WaveEventType, int /*wave*/) {}
    /// "win", "fail" or "leave".
    virtual void LogGameEnd(std::string_view /*type*/) {}

    virtual void OnItemsSuggested(std::span<const Item* const>) {}
    virtual void OnItemSelected(std::string_view /*itemId*/) {}
    virtual void OnReroll(bool /*isAdReroll*/) {}
    virtual void OnBargainPopupShown(std::span<const BargainPair>) {}
    virtual void OnBargainSelected(const std::optional<BargainPair>&) {}
    /// `type` is "start", "skip" or "get".
    virtual void LogRiftDraw(std::string_view /*type*/, int /*itemCount*/, int /*coinCount*/,
                             std::span<const std::string> /*itemIds*/) {}

    virtual void LogRevivalView() {}
    virtual void LogRevivalAttempt() {}
    virtual void LogRevivalSuccess() {}
    virtual void LogAutoPlayToggled(bool /*isOn*/) {}
    virtual void LogSpeedUpToggled(bool /*isOn*/) {}
    virtual void LogCoinEarn(int /*amount*/, std::string_view /*source*/) {}
    virtual void LogXpEarn(int /*amount*/) {}
};

/// Measures how smoothly a run plays. Every service that is offered under this interface is told.
class IPerformanceReporter {
public:
    virtual ~IPerformanceReporter() = default;
    virtual void StartSession() = 0;
    virtual void OnWaveCompleted(int waveNumber) = 0;
    virtual void OnWaveStarted(int waveNumber) = 0;
    virtual void EndSession(std::string_view endType) = 0;
};

} // namespace vg
