/*
 * Turns one side of a match record into a flat list of stat effects for each lineup hero.
 * ToLoadout first reads the record into a Loadout, checking ids and rarities against the tables.
 * BuildSide then asks the loadout rules for the effects that the whole side shares, copies them in
 * front of each hero's own and adds the slot's damage divisor last. Fold later reduces such a list
 * to one number for one stat. The granted items and the sanctuary revive count are read from the
 * same record, apart from the effect lists. The set of unknown runes already logged is the only
 * state that changes between calls.
 */
#include "pvp/setup/Pvp_StatBuilder.h"

#include "base/containers/Append.h"
#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "combat/stats/StatFold.h"
#include "config/effects/EquipmentEffectsCsvLoader.h"
#include "config/effects/RuneEffectsCsvLoader.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/loadout/LoadoutRules.h"

#include <algorithm>

namespace vg {
namespace {

constexpr const char* Tag = "PVP";

} // namespace

HeroData Pvp_StatBuilder::ToHeroData(const PvpHeroDto& hero) {
    return {.id = hero.id, .heroLevel = hero.level, .starLevel = hero.star};
}

// The reader changes only the name in the warning, not the result: letter case is ignored, and
// text that matches no rarity, empty text included, gives Normal, so the piece stays in the
// loadout.
EquipmentRarity Pvp_StatBuilder::ParseEquipmentRarity(const std::string& rarity, const std::string& itemId,
                                                      PvpRecordReader reader) {
    if (const auto parsed = ParseEnum<EquipmentRarity>(rarity, LetterCase::Ignore)) return *parsed;
    if (reader == PvpRecordReader::Stats)
        GameLogger::LogWarning(Tag, "[PvpStatBuilder] Unknown equipment rarity '{0}' on '{1}' — using Normal", rarity,
                               itemId);
    else
        GameLogger::LogWarning(Tag, "[PvpEquipProvider] Unknown rarity '{0}' on '{1}' — using Normal", rarity, itemId);
    return EquipmentRarity::Normal;
}

// Works like ParseEquipmentRarity. An unreadable rarity doesn't drop the rune; it counts as
// Normal.
RuneRarity Pvp_StatBuilder::ParseRuneRarity(const std::string& rarity, const std::string& runeId,
                                            PvpRecordReader reader) {
    if (const auto parsed = ParseEnum<RuneRarity>(rarity, LetterCase::Ignore)) return *parsed;
    if (reader == PvpRecordReader::Stats)
        GameLogger::LogWarning(Tag, "[PvpStatBuilder] Unknown rune rarity '{0}' on '{1}' — using Normal", rarity,
                               runeId);
    else
        GameLogger::LogWarning(Tag, "[PvpDecorator] Unknown rune rarity '{0}' on '{1}' — using Normal", rarity, runeId);
    return RuneRarity::Normal;
}

// The result only matters for its warning: ToLoadout ignores it and keeps the piece either way.
bool Pvp_StatBuilder::HasStatsRow(const EquipmentConfig& config, const EquippedGameItem& piece) const {
    // The same row that the gear's stat rule reads: a level beyond what the rarity reaches counts as its highest.
    const EquipmentUtil::LevelTable& table = EquipmentUtil::GetStatsArrayForType(config.type, _deps.tables);
    // With a highest level of 20 for the rarity, a recorded level of 30 looks up row 20. The
    // warning below still prints the recorded 30, so that it can be matched with the record.
    const int level = std::min(piece.level, EquipmentUtil::GetMaxLevel(config.slot, piece.rarity, table));
    if (EquipmentUtil::GetStatsForLevel(level, table)) return true;
    GameLogger::LogWarning(Tag, "[PvpStatBuilder] No stats row for equipment '{0}' level {1} — baseline skipped",
                           piece.equipmentId, piece.level);
    return false;
}

// A side without a loadout still yields its heroes; gear, runes and evolution then keep the
// defaults of Loadout. The reader decides how strict the reading is: Stats drops unknown runes and
// checks stat rows, while Decorator keeps every rune.
Loadout Pvp_StatBuilder::ToLoadout(const PvpSideDto& side, const PvpHeroDto* hero, PvpRecordReader reader) const {
    const bool readsStats = reader == PvpRecordReader::Stats;
    Loadout loadout;
    if (side.loadout) {
        const PvpLoadoutDto& record = *side.loadout;
        for (const PvpEquipmentDto& piece : record.equipment) {
            const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(_deps.tables.equipments, piece.id);
            // Both readers drop unknown gear, because the slot comes from the config and the
            // record's piece gives none to fall back on.
            if (!config) {
                if (readsStats)
                    GameLogger::LogWarning(Tag, "[PvpStatBuilder] Unknown equipment id '{0}' — skipped", piece.id);
                else
                    GameLogger::LogWarning(Tag, "[PvpEquipProvider] Unknown equipment id '{0}' — skipped", piece.id);
                continue;
            }
            loadout.gear.push_back({.equipmentId = piece.id,
                                    .rarity = ParseEquipmentRarity(piece.rarity, piece.id, reader),
                                    .slot = config->slot,
                                    .level = piece.level});
            // Without its row the piece still brings its bonuses; only its own damage or health is missing.
            if (readsStats) HasStatsRow(*config, loadout.gear.back());
        }
        for (const PvpRuneDto& rune : record.runes) {
            // The rarity is parsed before the id is checked, so an unknown rune with an unreadable
            // rarity logs the rarity on every reading, though its id is told only once.
            const RuneRarity rarity = ParseRuneRarity(rune.rarity, rune.id, reader);
            if (readsStats && !RuneUtil::FindRuneConfig(_deps.tables.runes, rune.id)) {
                TellUnknownRune(rune.id);
                continue;
            }
            loadout.runes.push_back({.runeId = rune.id, .rarity = rarity});
        }
        loadout.evolutionLevels = record.evolutionLevels;
        loadout.topUnlockedMajorConfigIndex = record.topUnlockedMajorConfigIndex;
    }
    // Without a hero the loadout describes the side alone, which is what BuildSide expects as its
    // shared part; the fighting hero is added there for each slot.
    if (hero) loadout.hero = ToHeroData(*hero);
    loadout.ownedHeroes.reserve(side.rosterHeroes.size());
    for (const PvpHeroDto& owned : side.rosterHeroes) loadout.ownedHeroes.push_back(ToHeroData(owned));
    return loadout;
}

// The builder is const to its callers yet writes here, so the mutex guards the set when several
// threads read sides at once. The insert and the test are one step: only the call that really adds
// the id logs it. The set keeps one entry for each distinct id as long as the builder lives.
void Pvp_StatBuilder::TellUnknownRune(const std::string& id) const {
    const std::scoped_lock lock(_toldMutex);
    if (_toldUnknownRunes.insert(id).second)
        GameLogger::LogWarning(Tag, "[PvpStatBuilder] Unknown rune id '{0}' — skipped", id);
}

std::vector<PvpFighterStats> Pvp_StatBuilder::BuildSide(const PvpSideDto& side,
                                                        std::span<const float> slotDamageDivisors) const {
    return BuildSide(side, ToLoadout(side, nullptr), slotDamageDivisors);
}

// The shared effects are computed once and copied into each fighter, so a change to their order
// changes every fighter's list alike. An empty lineup gives an empty result.
std::vector<PvpFighterStats> Pvp_StatBuilder::BuildSide(const PvpSideDto& side, const Loadout& shared,
                                                        std::span<const float> slotDamageDivisors) const {
    // What the side's fighters share is worked out once: each piece of gear's own value and then its bonuses, the
    // runes, the evolution and every owned hero's bonus for the whole side.
    LoadoutRules::Effects before;
    for (const EquippedGameItem& piece : shared.gear) {
        // Each piece goes through the rules in a loadout of its own, so the list runs piece by
        // piece: value of A, bonuses of A, value of B, bonuses of B. Passing all the gear at once
        // would group the list by rule instead.
        Loadout alone;
        alone.gear = {piece};
        Append(before, _deps.rules.GearStats(alone));
        Append(before, _deps.rules.GearBonuses(alone));
    }
    // These are pointers to member functions of LoadoutRules, called in the order listed; that
    // order is also the order of the effects in the list.
    for (const auto source : {&LoadoutRules::Runes, &LoadoutRules::MinorEvolutions, &LoadoutRules::MajorEvolutions,
                              &LoadoutRules::OwnedHeroes})
        Append(before, (_deps.rules.*source)(shared));
    std::vector<PvpFighterStats> fighters;
    fighters.reserve(side.heroes.size());
    for (std::size_t slot = 0; slot < side.heroes.size(); ++slot) {
        const PvpHeroDto& hero = side.heroes[slot];
        const bool hasLevelRow = HeroUtil::FindLevelRow(_deps.tables.heroLevels, hero.level) != nullptr;
        // Base stats need both the level row and the hero's config. The two are kept apart because
        // only a missing config with a present row calls for the removal further down.
        const bool hasBaseStats = hasLevelRow && HeroUtil::FindConfig(_deps.tables.heroes, hero.id);
        if (!hasBaseStats)
            GameLogger::LogWarning(
                Tag, "[PvpStatBuilder] Missing config/level row for hero '{0}' lvl {1} — base stats skipped", hero.id,
                hero.level);
        Loadout alone;
        alone.hero = ToHeroData(hero);
        // The hero's rule sees just this hero and the unlock state, not the gear or runes, whose
        // effects are already in the shared list.
        alone.heroesUnlocked = shared.heroesUnlocked;
        LoadoutRules::Effects own = _deps.rules.FightingHero(alone);
        // The hero's rule puts the level's damage and health first wherever the level has a row; a hero that the
        // table doesn't know has no base stats to take them from.
        if (hasLevelRow && !hasBaseStats && own.size() >= 2) own.erase(own.begin(), own.begin() + 2);
        PvpFighterStats stats{.heroId = hero.id, .level = hero.level, .star = hero.star};
        // The extra place is for the divisor's effect, so the list is built without growing again.
        stats.effects.reserve(before.size() + own.size() + 1);
        Append(stats.effects, before);
        Append(stats.effects, own);
        if (!slotDamageDivisors.empty()) {
            // Slots past the end use the last divisor, and a divisor below 1 counts as 1, so it
            // can never raise damage. With divisors 2 and 4, slot 2 takes 4 and multiplies its
            // damage by 0.25; a divisor of 0.5 multiplies by 1.
            const float divisor = slotDamageDivisors[std::min(slot, slotDamageDivisors.size() - 1)];
            stats.effects.push_back({StatType::Damage, EffectType::Multiply, 1 / std::max(1.f, divisor)});
        }
        fighters.push_back(std::move(stats));
    }
    return fighters;
}

// Effects on other stats are skipped, so one list serves every stat. A base of 100 with 20 more
// base, an addition of 0.1 and a product of 2 gives 2 × 1.1 × 120 = 264.
int Pvp_StatBuilder::Fold(float baseValue, std::span<const ItemEffect> effects, StatType stat) {
    StatFold fold;
    for (const ItemEffect& effect : effects)
        if (effect.stat == stat) fold.Add(effect);
    return RoundToInt(static_cast<double>(fold.Apply(stat, baseValue)));
}

// Reads as Decorator, so this extra pass over the record neither checks stat rows nor drops runes
// that the table doesn't know.
int Pvp_StatBuilder::GetSanctuaryReviveCount(const PvpSideDto& side) const {
    return _deps.rules.GetSanctuaryReviveCount(ToLoadout(side, nullptr, PvpRecordReader::Decorator));
}

// Gear comes first and then runes, each in record order. Ids aren't checked against the tables
// here; the effect loaders are simply asked for what each id grants at its rarity, and blank ids
// in their answers are dropped.
std::vector<std::string> Pvp_StatBuilder::BuildGrantedItems(const PvpLoadoutDto& loadout) const {
    std::vector<std::string> items;
    const auto keep = [&items](const std::vector<std::string>& granted) {
        for (const std::string& id : granted)
            if (!id.empty()) items.push_back(id);
    };
    for (const PvpEquipmentDto& piece : loadout.equipment)
        keep(_deps.gearEffects.GetAllGrantedItems(piece.id, ParseEquipmentRarity(piece.rarity, piece.id)));
    for (const PvpRuneDto& rune : loadout.runes)
        keep(_deps.runeEffects.GetAllGrantedItems(rune.id, ParseRuneRarity(rune.rarity, rune.id)));
    return items;
}

} // namespace vg
