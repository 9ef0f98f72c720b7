#pragma once

namespace vg {

/// Whether the lobby stands up the patrol's button and the seven-day challenge's badge, as it last decided when the
/// menu showed or the player came back from a battle. Each of them still has its own say within that.
class LobbyFeatureVisibility final {
public:
    void Set(bool patrol, bool sevenDayChallenge) {
        _patrol = patrol;
        _sevenDayChallenge = sevenDayChallenge;
    }
    [[nodiscard]] bool Patrol() const { return _patrol; }
    [[nodiscard]] bool SevenDayChallenge() const { return _sevenDayChallenge; }

private:
    bool _patrol = false;
    bool _sevenDayChallenge = false;
};

} // namespace vg
