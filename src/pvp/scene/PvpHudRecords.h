#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// The timings of the match screens, shared by the HUD, the result and the camera.
struct PvpUiFlowConfig {
    float gameStartDuration = 2.6666667f;
    float roundCoverPortion = 0.6f;
    float roundRevealPortion = 0.7333334f;
    float resultOpenDuration = 1.8f;
    float scoreFadeDelay = 0.3f;
    float scoreFadeDuration = 0.3f;
    float timerFadeDuration = 0.3f;
    float introZoomFactor = 1.3f;
    float introZoomDuration = 1.2f;
    float cameraWorldPadding = 0.5f;
    float cameraBottomMarginFraction = 0.02f;
    float ratingCountDelay = 0.4f;
    float ratingCountDuration = 0.9f;
};
BOOST_DESCRIBE_STRUCT(PvpUiFlowConfig, (),
                      (gameStartDuration, roundCoverPortion, roundRevealPortion, resultOpenDuration, scoreFadeDelay,
                       scoreFadeDuration, timerFadeDuration, introZoomFactor, introZoomDuration, cameraWorldPadding,
                       cameraBottomMarginFraction, ratingCountDelay, ratingCountDuration))

struct Pvp_SideIdentity {
    std::string username;
    std::string avatarKey;
    int rating = 0;
    int ratingWinDelta = 0;
    int ratingLossDelta = 0; ///< A positive number.
};

/// One lineup slot: its hero, empty for no hero, and the items learned in the slot so far.
struct Pvp_HeroDisplay {
    std::string heroId;
    std::vector<std::string> itemIds;
};

struct Pvp_MatchIntroModel {
    Pvp_SideIdentity player;
    Pvp_SideIdentity opponent;
    std::vector<Pvp_HeroDisplay> playerHeroes;
    std::vector<Pvp_HeroDisplay> opponentHeroes;
};

struct Pvp_MatchResultModel {
    bool victory = false;
    int league = 0;
    Pvp_SideIdentity player;
    Pvp_SideIdentity opponent;
};

} // namespace vg
