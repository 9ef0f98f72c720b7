#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"
#include "core/enums/StatType.h"
#include "data/pvp/PvpMatchDto.h"
#include "meta/model/loadout/Loadout.h"

#include <mutex>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace vg {

struct EquipmentConfig;
class EquipmentEffectsCsvLoader;
class LoadoutRules;
class RuneEffectsCsvLoader;
struct SheetDatabase;

/// One lineup hero's stat inputs for a match.
struct PvpFighterStats {
    std::string heroId;
    int level = 0;
    int star = 0;
    /// The side's shared effects, then the hero's own, in the order in which they are folded.
    std::vector<ItemEffect> effects;
};

/// Who reads a side's record into a loadout; each names itself in the warnings about bad content. The stat reading
/// also leaves out runes that the rune table doesn't know and checks that each piece of gear has a row of stats.
enum class PvpRecordReader { Stats, Decorator };

/// Turns a side of a match record into each fighter's effects, by the same rules as the player's own loadout. Bad
/// record content is logged and left out; nothing here throws for it.
class Pvp_StatBuilder final {
public:
    struct Deps {
        const SheetDatabase& tables;
        const LoadoutRules& rules;
        const EquipmentEffectsCsvLoader& gearEffects;
        const RuneEffectsCsvLoader& runeEffects;
    };
    explicit Pvp_StatBuilder(Deps deps) : _deps(deps) {}

    /// One entry for each lineup hero, in lineup order. With divisors, slot i deals 1 / divisor of its damage.
    std::vector<PvpFighterStats> BuildSide(const PvpSideDto& side, std::span<const float> slotDamageDivisors) const;
    /// The same, from the side as ToLoadout reads it with no hero, for a caller that has read it already.
    std::vector<PvpFighterStats> BuildSide(const PvpSideDto& side, const Loadout& shared,
                                           std::span<const float> slotDamageDivisors) const;
    /// product × ((1 + additions) × (base + bases)) over the effects of one stat, rounded half to even.
    static int Fold(float baseValue, std::span<const ItemEffect> effects, StatType stat);

    static HeroData ToHeroData(const PvpHeroDto& hero);
    /// The side as a loadout value, fighting with `hero` (none for the side alone).
    Loadout ToLoadout(const PvpSideDto& side, const PvpHeroDto* hero,
                      PvpRecordReader reader = PvpRecordReader::Stats) const;
    int GetSanctuaryReviveCount(const PvpSideDto& side) const;
    /// What the side's gear and runes give every hero of the side. Duplicates stay.
    std::vector<std::string> BuildGrantedItems(const PvpLoadoutDto& loadout) const;

    [[nodiscard]] const LoadoutRules& Rules() const { return _deps.rules; }
    [[nodiscard]] const SheetDatabase& Tables() const { return _deps.tables; }

    static EquipmentRarity ParseEquipmentRarity(const std::string& rarity, const std::string& itemId,
                                                PvpRecordReader reader = PvpRecordReader::Stats);
    static RuneRarity ParseRuneRarity(const std::string& rarity, const std::string& runeId,
                                      PvpRecordReader reader = PvpRecordReader::Stats);

private:
    /// Whether the table row that gives `piece` its damage or health exists; logs when it doesn't.
    bool HasStatsRow(const EquipmentConfig& config, const EquippedGameItem& piece) const;
    /// Warns of a rune that the table doesn't know, unless this builder has told of that id already: a side is read
    /// many times over (the server rates it again for each bot that mirrors it), and a forged save can wear thousands
    /// of the same rune.
    void TellUnknownRune(const std::string& id) const;

    Deps _deps;
    mutable std::mutex _toldMutex;
    mutable std::set<std::string, std::less<>> _toldUnknownRunes;
};

} // namespace vg
