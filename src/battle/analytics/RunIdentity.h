#pragma once

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

inline void Append(AnalyticsParameters& parameters, const AnalyticsParameters& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

/// The parameters that tie a run's events together. `beforeChapter` goes between its type and its chapter.
inline AnalyticsParameters RunIdentity(const WaveGameModeSessionData& session, const BaseWaveGameMode& mode,
                                       const AnalyticsParameters& beforeChapter = {}) {
    // Room for the most that an event of a run sends, and for what the analytics service puts before it.
    constexpr std::size_t Room = 32;
    AnalyticsParameters parameters;
    parameters.reserve(Room);
    parameters.emplace_back("game_id", session.gameId);
    parameters.emplace_back("chapter_type", mode.GetAnalyticsChapterType());
    Append(parameters, beforeChapter);
    if (const auto chapter = mode.GetAnalyticsChapter()) parameters.emplace_back("chapter", *chapter);
    return parameters;
}

} // namespace vg
