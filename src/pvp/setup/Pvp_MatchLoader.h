#pragma once

#include "base/records/EnumNames.h"
#include "config/remote/ArenaSettings.h"
#include "config/tables/ValueRanges.h"
#include "core/enums/EquipmentEnums.h"
#include "data/pvp/PvpMatchDto.h"
#include "meta/model/items/RuneUtil.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace vg {

class AssetFiles;
struct SheetDatabase;

/// Reads the record that a match follows from: the arena's pending text, or without one a file that ships with the
/// game. It repairs what it can and refuses the rest, logging why.
class Pvp_MatchLoader final {
public:
    static constexpr int MaxHeroesPerSide = 3;
    /// The most items that a hero of a record holds: as many as a whole match can grant a hero, three rounds of the
    /// most that the arena's settings may grant one. The arena's own records hold none, as the match gives them.
    static constexpr int MaxItemsPerHero = 3 * PvpMaxItemGrantPerRound;
    /// The gear and the runes that a side wears: a piece in each gear slot and a rune in each rune slot of a lineup,
    /// as many as the game's own sides reach with every slot filled.
    static constexpr int MaxGearPerSide = static_cast<int>(EnumValues<EquipmentType>.size());
    static constexpr int MaxRunesPerSide =
        RuneUtil::CoreSlotCount + RuneUtil::PhaseSlotCount + RuneUtil::IronSlotCount + RuneUtil::PrimalSlotCount;
    /// Beyond the change of rating that any league books for one match, so that a side's change can be shown with
    /// either sign.
    static constexpr int MaxRatingDelta = static_cast<int>(ValueRanges::RatingChanges);
    /// Beyond any rating that a league reaches, so that a rating and its change can be counted together.
    static constexpr int MaxRating = static_cast<int>(ValueRanges::Ratings);
    static_assert(MaxRating <= std::numeric_limits<int>::max() - MaxRatingDelta);

    /// `delta` held to the change that a record may show.
    static int BoundRatingDelta(std::int64_t delta);
    /// `rating` held to what a record may show.
    static int BoundRating(std::int64_t rating);

    Pvp_MatchLoader(const SheetDatabase& tables, const AssetFiles& files, std::string fileName,
                    std::optional<std::string> presetJson);

    /// The pending text when there is one, even an empty one; the file otherwise. None when neither gives a match.
    std::optional<PvpMatchDto> Load() const;
    std::optional<PvpMatchDto> Parse(const std::string& json) const;
    bool ValidateSide(PvpSideDto& side, const char* label) const;

private:
    const SheetDatabase& _tables;
    const AssetFiles& _files;
    std::string _fileName;
    std::optional<std::string> _presetJson;
};

} // namespace vg
