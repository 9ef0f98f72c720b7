#pragma once

#include "liveops/tower/TreasureTowerService.h"

#include <set>
#include <vector>

namespace vg {

/// One crate of the floor being played.
struct TreasureTowerGameCardStateData {
    int index = 0;
    TreasureTowerCardData cardData;
    bool isCardHidden = true;
    /// Still on the floor: a claimed crate, and the fail crate after a revive, are gone.
    bool isEnabled = true;
    bool isBuyButtonActive = false;
};

/// What a run has come to. Nothing of it is saved: a run that the app's end interrupts is lost with its ticket.
struct TreasureTowerGameStateData {
    int currentFloorIndex = 0;
    std::vector<TreasureTowerGameCardStateData> cardStates;
    /// Paid out when the run is claimed.
    std::vector<RewardItem> claimedRewards;
    std::set<int> claimedItemIndices;
    bool selectCardActive = true;
    bool continueButtonActive = false;
    bool claimButtonActive = true;
    bool claimEndButtonActive = false;
    bool leaveButtonActive = false;
    bool reviveButtonActive = false;
    int failCount = 0;
    /// Dangerous floors still to be laid out without enemies after the last revive.
    int protectionCount = 0;
    bool isProtectedFloor = false;
};

} // namespace vg
