#include "pvp/setup/Pvp_MatchLoader.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/tables/FindRow.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr const char* Tag = "PVP";

/// Another player's numbers are not ours to trust: one that is no number at all counts as 0.
void RefuseNonFinite(float& value, const char* label, const char* field) {
    if (std::isfinite(value)) return;
    GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0}.loadout.{1} is not a finite number — read as 0", label, field);
    value = 0;
}

/// A change of rating is shown with its sign turned; at the limit of an int that turn would overflow.
void BoundDelta(int& delta, const char* label, const char* field) {
    const int bounded = Pvp_MatchLoader::BoundRatingDelta(delta);
    if (bounded == delta) return;
    GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0}.{1} of {2} is no change of rating — read as {3}", label, field,
                           delta, bounded);
    delta = bounded;
}

/// The result screen counts a rating on by its change; at the limit of an int the sum would overflow.
void HoldRating(int& rating, const char* label) {
    const int bounded = Pvp_MatchLoader::BoundRating(rating);
    if (bounded == rating) return;
    GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0}.rating of {1} is no rating — read as {2}", label, rating,
                           bounded);
    rating = bounded;
}

/// Holds a hero's items to what a whole match can give it, keeping the first: every step of the match reads them.
void HoldItems(PvpHeroDto& hero, const char* label, const char* list, std::size_t slot) {
    std::vector<std::string>& items = hero.acquiredItemIds;
    if (items.size() <= Pvp_MatchLoader::MaxItemsPerHero) return;
    GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0} {1}[{2}] holds {3} items — truncated to {4}", label, list, slot,
                           items.size(), Pvp_MatchLoader::MaxItemsPerHero);
    items.resize(Pvp_MatchLoader::MaxItemsPerHero);
}

/// Holds a side's gear or runes to a lineup's slots, keeping the first: every fighter of the side folds them all in.
template <class Worn>
void HoldToSlots(std::vector<Worn>& worn, std::size_t slots, const char* label, const char* what) {
    if (worn.size() <= slots) return;
    GameLogger::LogWarning(Tag,
                           "[PvpMatchLoader] {0}.loadout holds {1} {2}, more than the {3} slots of a lineup — "
                           "truncated to {3}",
                           label, worn.size(), what, slots);
    worn.resize(slots);
}

} // namespace

int Pvp_MatchLoader::BoundRatingDelta(std::int64_t delta) {
    return static_cast<int>(std::clamp<std::int64_t>(delta, -MaxRatingDelta, MaxRatingDelta));
}

int Pvp_MatchLoader::BoundRating(std::int64_t rating) {
    return static_cast<int>(std::clamp<std::int64_t>(rating, -MaxRating, MaxRating));
}

Pvp_MatchLoader::Pvp_MatchLoader(const SheetDatabase& tables, const AssetFiles& files, std::string fileName,
                                 std::optional<std::string> presetJson)
    : _tables(tables), _files(files), _fileName(std::move(fileName)), _presetJson(std::move(presetJson)) {}

std::optional<PvpMatchDto> Pvp_MatchLoader::Load() const {
    if (_presetJson) return Parse(*_presetJson);
    const std::optional<std::string> text = _files.TryRead(_fileName);
    if (!text) {
        GameLogger::LogError(Tag, "[PvpMatchLoader] Match file not found: {0}", _files.ShippedPathOf(_fileName));
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<PvpMatchDto> Pvp_MatchLoader::Parse(const std::string& json) const {
    PvpMatchDto match;
    try {
        match = FromJsonText<PvpMatchDto>(json, "match record");
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "[PvpMatchLoader] Failed to parse match JSON: {0}", error.what());
        return std::nullopt;
    }
    if (!match.playerSide || !match.opponentSide) return std::nullopt;
    if (!ValidateSide(*match.playerSide, "playerSide")) return std::nullopt;
    if (!ValidateSide(*match.opponentSide, "opponentSide")) return std::nullopt;
    if (match.seed == 0)
        GameLogger::LogWarning(Tag,
                               "[PvpMatchLoader] seed is 0 (missing in JSON?) — RNG falls back to a fixed constant");
    GameLogger::Log(Tag, "[PvpMatchLoader] Loaded match seed={0} player={1} heroes, opponent={2} heroes", match.seed,
                    match.playerSide->heroes.size(), match.opponentSide->heroes.size());
    return match;
}

bool Pvp_MatchLoader::ValidateSide(PvpSideDto& side, const char* label) const {
    if (!side.loadout) {
        GameLogger::LogError(Tag, "[PvpMatchLoader] {0} has no loadout", label);
        return false;
    }
    RefuseNonFinite(side.loadout->baseDamage, label, "baseDamage");
    RefuseNonFinite(side.loadout->baseHp, label, "baseHp");
    HoldToSlots(side.loadout->equipment, MaxGearPerSide, label, "pieces of gear");
    HoldToSlots(side.loadout->runes, MaxRunesPerSide, label, "runes");
    HoldRating(side.rating, label);
    BoundDelta(side.ratingWinDelta, label, "ratingWinDelta");
    BoundDelta(side.ratingLossDelta, label, "ratingLossDelta");
    if (side.heroes.empty()) {
        GameLogger::LogError(Tag, "[PvpMatchLoader] {0} has no heroes", label);
        return false;
    }
    if (side.heroes.size() > MaxHeroesPerSide) {
        GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0} has {1} heroes — truncated to {2}", label, side.heroes.size(),
                               MaxHeroesPerSide);
        side.heroes.resize(MaxHeroesPerSide);
    }
    for (std::size_t slot = 0; slot < side.heroes.size(); ++slot) {
        const std::string& id = side.heroes[slot].id;
        if (!FindRow(_tables.heroes, &Hero::id, id))
            GameLogger::LogWarning(Tag, "[PvpMatchLoader] {0} hero[{1}] has unknown id '{2}'", label, slot, id);
        HoldItems(side.heroes[slot], label, "hero", slot);
    }
    // A side owns each hero of the table once at most, and every owned hero adds its bonus to each fighter.
    if (const std::size_t owned = _tables.heroes.size(); side.rosterHeroes.size() > owned) {
        GameLogger::LogWarning(Tag,
                               "[PvpMatchLoader] {0} owns {1} heroes, more than the {2} that there are — truncated "
                               "to {2}",
                               label, side.rosterHeroes.size(), owned);
        side.rosterHeroes.resize(owned);
    }
    for (std::size_t slot = 0; slot < side.rosterHeroes.size(); ++slot)
        HoldItems(side.rosterHeroes[slot], label, "rosterHero", slot);
    return true;
}

} // namespace vg
