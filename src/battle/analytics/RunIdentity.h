#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

inline void Append(AnalyticsParameters& parameters, const AnalyticsParameters& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

/// The parameters that tie a run's events together, written over a buffer that an event sent again and again keeps.
/// `beforeChapter` goes between its type and its chapter.
inline void WriteRunIdentity(AnalyticsEventBuffer& event, const WaveGameModeSessionData& session,
                             const BaseWaveGameMode& mode, std::span<const AnalyticsParameter> beforeChapter = {}) {
    event.Clear();
    event.Add("game_id", session.gameId);
    event.Add("chapter_type", mode.GetAnalyticsChapterType());
    event.Add(beforeChapter);
    if (const auto chapter = mode.GetAnalyticsChapter()) event.Add("chapter", *chapter);
}

/// The same as a list of their own.
inline AnalyticsParameters RunIdentity(const WaveGameModeSessionData& session, const BaseWaveGameMode& mode,
                                       const AnalyticsParameters& beforeChapter = {}) {
    // Room for the most that an event of a run sends, and for what the analytics service puts before it.
    constexpr std::size_t Room = 32;
    AnalyticsEventBuffer identity;
    WriteRunIdentity(identity, session, mode, beforeChapter);
    AnalyticsParameters parameters;
    parameters.reserve(Room);
    parameters.assign(identity.Parameters().begin(), identity.Parameters().end());
    return parameters;
}

} // namespace vg
