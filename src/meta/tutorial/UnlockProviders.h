#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

class PlayerDataRepo;

/// The features that the tutorial unlocks in turn; the save keeps the names of those it has shown.
enum class FtueTriggerId {
    EvolutionUnlock,
    ShopUnlock,
    EquipmentUnlock,
    PatrolUnlock,
    QuickEarnUnlock,
    SevenDayChallengeUnlock,
    QuestsUnlock,
    NewbiePackUnlock,
    TrialUnlock,
    TreasureTowerUnlock,
    RuneUnlock,
    RushArenaUnlock,
    HeroUnlock,
    PvpArenaUnlock
};
BOOST_DESCRIBE_ENUM(FtueTriggerId, EvolutionUnlock, ShopUnlock, EquipmentUnlock, PatrolUnlock, QuickEarnUnlock,
                    SevenDayChallengeUnlock, QuestsUnlock, NewbiePackUnlock, TrialUnlock, TreasureTowerUnlock,
                    RuneUnlock, RushArenaUnlock, HeroUnlock, PvpArenaUnlock)

/// A feature that opens by a rule of its own, not by a trigger in the remote settings.
class ICustomUnlockProvider {
public:
    virtual ~ICustomUnlockProvider() = default;
    virtual FtueTriggerId TriggerId() const = 0;
    virtual bool IsUnlocked() const = 0;
};

// Both of these note the unlock in the save when they are first asked after it, so that a feature stays open even if
// a cloud save sets the chapter back.

class RuneUnlockProvider final : public ICustomUnlockProvider {
public:
    static constexpr int UnlockLevel = 20;

    struct Deps {
        PlayerDataRepo& player;
    };
    explicit RuneUnlockProvider(Deps deps) : _deps(deps) {}

    FtueTriggerId TriggerId() const override { return FtueTriggerId::RuneUnlock; }
    bool IsUnlocked() const override;

private:
    Deps _deps;
};

class HeroUnlockProvider final : public ICustomUnlockProvider {
public:
    static constexpr int UnlockLevel = 11;

    struct Deps {
        PlayerDataRepo& player;
    };
    explicit HeroUnlockProvider(Deps deps) : _deps(deps) {}

    FtueTriggerId TriggerId() const override { return FtueTriggerId::HeroUnlock; }
    bool IsUnlocked() const override;

private:
    Deps _deps;
};

} // namespace vg
