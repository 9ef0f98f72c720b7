/*
 * Judges arena fights and the strength that players claim, from server records and the game's own
 * tables. A fight is decided by playing it again: the issued run becomes a match record, which
 * Replay repairs, prepares and simulates. The two Find methods return the first thing wrong in
 * words, or an empty string when they find nothing. The power methods feed saved records to the
 * game's own calculators. Apart from the mode config, which is loaded at the first replay and
 * kept, the methods pass nothing on to one another.
 */
#include "pvp/arena/ArenaFightReferee.h"

#include "backend/server/ArenaRecords.h"
#include "backend/server/SavedRecord.h"
#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/Records.h"
#include "config/loading/DesignerAsset.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "config/tuning/LevelConfigSo.h"
#include "data/loadout/EquipmentData.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneData.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "data/pvp/PvpSnapshotSideDto.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/model/loadout/PvpDefence.h"
#include "meta/model/loadout/SavedLoadout.h"
#include "meta/services/stats/PlayerStatService.h"
#include "meta/tutorial/UnlockProviders.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/setup/Pvp_MatchLoader.h"
#include "pvp/setup/Pvp_MatchPreparer.h"
#include "pvp/setup/Pvp_PowerCalculator.h"
#include "pvp/setup/Pvp_StatBuilder.h"
#include "pvp/sim/PvpReplay.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace vg {

// Plays the run from what the server issued, so the result the player reported has no part in it.
// A fight that throws or can't be read is a loss, not an error for the caller.
bool ArenaFightReferee::AttackerWins(const ArenaAttackStartResponse& issued) {
    std::optional<PvpReplayResult> result;
    try {
        // The match is written out as JSON because Replay takes a record's text, and so puts it
        // through the loader's repairs.
        result = Replay(ToJsonText(ToMatch(issued)));
    } catch (const std::exception& error) {
        // The game's scene would have failed on the same fight, which the player then couldn't have won.
        GameLogger::LogError("CLOUD_SERVER", "[ArenaFightReferee] Run {0} could not be played: {1}", issued.run_id,
                             error.what());
        return false;
    }
    if (!result) {
        GameLogger::LogWarning("CLOUD_SERVER", "[ArenaFightReferee] Run {0} has no fight to play: a loss",
                               issued.run_id);
        return false;
    }
    if (!result->ended)
        GameLogger::LogWarning("CLOUD_SERVER", "[ArenaFightReferee] Run {0} still fought after {1} steps: a loss",
                               issued.run_id, result->ticks);
    GameLogger::Log("CLOUD_SERVER", "[ArenaFightReferee] Run {0}: {1}-{2} in {3} steps", issued.run_id,
                    result->playerWins, result->opponentWins, result->ticks);
    return result->victory;
}

// Checks a side by itself, against the tables and limits and without the rest of the save.
// FindUnlikeSave compares it with the save.
std::string ArenaFightReferee::FindImpossible(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) {
    if (std::ssize(lineup) > Pvp_MatchLoader::MaxHeroesPerSide)
        return fmt::format("a lineup of {} heroes", lineup.size());
    const int maxLevel = HeroUtil::GetMaxLevel(_deps.tables.heroLevels);
    // A set of the ids seen, so that a forged roster of any length is checked in one pass.
    std::unordered_set<std::string_view> owned;
    owned.reserve(side.heroes.size());
    for (auto hero = side.heroes.begin(); hero != side.heroes.end(); ++hero) {
        // The set holds views into the side's own ids, which stay in place during the check.
        // insert reports false for an id already there.
        if (!owned.insert(hero->id).second) return fmt::format("hero '{}' owned twice", hero->id);
        if (hero->level < 1 || hero->level > maxLevel)
            return fmt::format("hero '{}' at level {}", hero->id, hero->level);
        if (hero->star < 0 || hero->star > HeroUtil::MaxStars)
            return fmt::format("hero '{}' at {} stars", hero->id, hero->star);
    }
    for (auto id = lineup.begin(); id != lineup.end(); ++id) {
        // Looks only at the ids before this one: in a, b, a the third finds the first. The search
        // may be this plain because the length was limited at the top.
        if (std::find(lineup.begin(), id, *id) != id) return fmt::format("hero '{}' twice in the lineup", *id);
        // An id must be both in the hero table and in the roster, since a roster entry alone could
        // name a hero that the game doesn't have.
        if (!HeroUtil::FindConfig(_deps.tables.heroes, *id) ||
            std::ranges::find(side.heroes, *id, &PvpSnapshotHeroDto::id) == side.heroes.end())
            return fmt::format("hero '{}' in the lineup but not owned", *id);
    }
    // Finiteness needs its own test, because NaN compares false with everything and would pass
    // `base < 0`.
    for (const float base : {side.loadout.baseDamage, side.loadout.baseHp})
        if (!std::isfinite(base) || base < 0) return fmt::format("a base stat of {}", base);
    return {};
}

namespace {

/// The records of a cloud save that a player's strength is made of; none when any is lacking.
struct StrengthRecords {
    HeroesData heroes;
    EquipmentData equipment;
    RuneData runes;
    EvolutionData evolution;
    PvpLineupData lineup;
};

// All five or nothing: a strength worked out from some of the records would look valid and be
// wrong.
std::optional<StrengthRecords> ReadStrengthRecords(const IArenaReferee::SavedObject& saved) {
    auto heroes = SavedRecord<HeroesData>(saved, "hero");
    auto equipment = SavedRecord<EquipmentData>(saved, "equipment");
    auto runes = SavedRecord<RuneData>(saved, "rune");
    auto evolution = SavedRecord<EvolutionData>(saved, "evolution");
    auto lineup = SavedRecord<PvpLineupData>(saved, "pvp_lineup");
    if (!heroes || !equipment || !runes || !evolution || !lineup) return std::nullopt;
    return StrengthRecords{std::move(*heroes), std::move(*equipment), std::move(*runes), *evolution,
                           std::move(*lineup)};
}

} // namespace

// Makes the defence anew from the save's own records and compares it with the uploaded one, part
// by part. The first difference is returned, so the order of the tests decides which reason is
// given.
std::string ArenaFightReferee::FindUnlikeSave(const SavedObject& saved) {
    const auto uploaded = SavedRecord<PvpData>(saved, "pvp");
    const auto records = ReadStrengthRecords(saved);
    if (!uploaded || !records) return "a side of a save that lacks what it is made of";
    const PvpDefence made = MakePvpDefence(
        {records->heroes, records->equipment, records->runes, records->evolution, records->lineup.lineupHeroIds},
        _deps.level.level.playerConfig);
    const PvpSnapshotSideDto& side = uploaded->snapshotSide;
    // Made by the same rules from the same records, an honest side is the same to the bit.
    if (side.loadout.baseDamage != made.side.loadout.baseDamage || side.loadout.baseHp != made.side.loadout.baseHp)
        return fmt::format("base stats of {} and {} where its save gives {} and {}", side.loadout.baseDamage,
                           side.loadout.baseHp, made.side.loadout.baseDamage, made.side.loadout.baseHp);
    // Comparing the JSON text covers every field that is written out, and the order of the heroes
    // too.
    if (ToJsonText(side.heroes) != ToJsonText(made.side.heroes) || side.selectedHeroId != made.side.selectedHeroId)
        return "heroes that its save doesn't hold";
    // The loadout holds the base stats as well, but those were compared above, where the reason
    // can give the numbers.
    if (ToJsonText(side.loadout) != ToJsonText(made.side.loadout))
        return "gear, runes or evolution that its save doesn't hold";
    if (uploaded->lineupHeroIds != made.lineup) return "a lineup that its save doesn't give";
    return {};
}

// Gives none when the player record or any strength record is lacking, so a save that can't be
// rated isn't mistaken for a weak one.
std::optional<IArenaReferee::Powers> ArenaFightReferee::PowersOf(const SavedObject& saved) {
    const auto player = SavedRecord<PlayerData>(saved, "player");
    const auto records = ReadStrengthRecords(saved);
    if (!player || !records) return std::nullopt;
    // The heroes count from the level at which the game opens them, as the game's own count does.
    const bool heroesUnlocked = player->heroFeatureUnlocked || player->level >= HeroUnlockProvider::UnlockLevel;
    const std::vector<HeroData>& owned = records->heroes.heroes;
    // A save may have no selected hero; the loadout is then read with none, not with the first one
    // owned.
    const auto selected = std::ranges::find_if(owned, &HeroData::selected);
    const Loadout loadout =
        ReadLoadout({records->equipment, records->runes, records->evolution,
                     selected != owned.end() ? std::optional(*selected) : std::nullopt, owned, heroesUnlocked},
                    _deps.tables);
    // A second copy, whose gear is emptied while equipment is switched off. The full loadout goes
    // to the calculators beside it, so both must be passed in this order.
    Loadout skills = loadout;
    if (!_deps.flags.equipmentEnabled) skills.gear.clear();
    return Powers{PlayerStatService::CombatPowerOf(loadout, skills, _deps.rules),
                  PlayerStatService::LineupPowerOf(loadout, skills, records->lineup.lineupHeroIds, _deps.rules,
                                                   _deps.remote.pvpArenaConfig)};
}

// Lists the heroes of the same tier in the table's order, the given hero included. An id that the
// table doesn't have gives an empty list.
std::vector<std::string> ArenaFightReferee::HeroesLike(const std::string& heroId) {
    const Hero* model = HeroUtil::FindConfig(_deps.tables.heroes, heroId);
    std::vector<std::string> ids;
    if (!model) return ids;
    for (const Hero& hero : _deps.tables.heroes)
        if (HeroUtil::GetTier(&hero) == HeroUtil::GetTier(model)) ids.push_back(hero.id);
    return ids;
}

// Rates the side as ToMatchSide would field it, so ids that aren't owned add nothing and the
// fallback hero counts when none of the lineup is owned.
std::int64_t ArenaFightReferee::RateLineup(const PvpSnapshotSideDto& side, std::span<const std::string> lineup) {
    const double power =
        Pvp_PowerCalculator::Calculate(ToMatchSide(side, lineup), _stats, &_deps.remote.pvpArenaConfig).lineupPower;
    // Rounded as the fight's own display rounds it.
    return SaturatingCast<std::int64_t>(std::nearbyint(power));
}

std::optional<PvpReplayResult> ArenaFightReferee::Replay(const std::string& recordJson) {
    // Through the same repairs as the record that the game's scene reads.
    std::optional<PvpMatchDto> record = Pvp_MatchLoader(_deps.tables, _deps.files, {}, std::nullopt).Parse(recordJson);
    // A text that the loader can't turn into a match gives none, which AttackerWins counts as a
    // loss.
    if (!record) return std::nullopt;
    // Loaded once and shared by later replays, so a change to the asset isn't seen by a referee
    // that has already played a fight.
    if (!_mode) _mode = LoadDesignerAsset<PvpModeConfig>(_deps.files, "PvpModeConfig");
    const PvpArenaConfig& arena = _deps.remote.pvpArenaConfig;
    const LevelConfig& level = _deps.level.level;
    // The record is moved into the preparer, so it can't be read after this.
    return ReplayMatch(
        {_deps.tables.items, *_mode, arena, level.playerConfig, level.gameplayConfig, level.orbitalConfig},
        Pvp_MatchPreparer({_stats, _deps.decorator, arena}).Prepare(std::move(*record)));
}

} // namespace vg
