#pragma once

#include "base/container/Handler.h"
#include "meta/model/loadout/PlayerLoadout.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class ItemInfoService;
class RewardDisplayService;
class PopupLoader;
class SheetDatabaseSo;

struct PlayerInfoPopupData {
    PlayerLoadout loadout;
    /// The arena's line-up of three, with its power.
    bool showLineup = true;
};

/// One player's loadout, read-only: who they are, their power, the gear in its six slots on their hero, their runes
/// and, for the arena, their line-up.
class PlayerInfoPopup final : public PopupBase<PlayerInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PlayerInfo";

    struct Deps {
        const SheetDatabaseSo& tables;
        const RewardDisplayService& display;
        Lazy<ItemInfoService> info;
    };
    PlayerInfoPopup(Node& node, Deps deps);

private:
    void OnShow(const PlayerInfoPopupData& data) override;
    void ShowHeader(const PlayerLoadout& loadout);
    void ShowEquipment(const PlayerLoadout& loadout);
    void ShowHero(const PlayerLoadout& loadout);
    void ShowRunes(const PlayerLoadout& loadout);
    /// Empty without a rune.
    void ShowRuneSlot(RuneCategory category, int index, const PlayerLoadout::RuneEntry* rune);
    void ShowLineup(const PlayerLoadout& loadout);
    /// The first entry of the loadout whose piece goes in that slot.
    const PlayerLoadout::EquipmentEntry* WornIn(const PlayerLoadout& loadout, EquipmentType slot) const;

    Deps _deps;
};

/// One opening of another player's loadout, or the player's own.
class PlayerInfoHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
    };
    explicit PlayerInfoHandler(Deps deps) : _deps(deps) {}

    Task<> Execute(PlayerLoadout loadout, bool showLineup);

private:
    Deps _deps;
};

} // namespace vg
