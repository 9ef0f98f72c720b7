/*
 * Builds the slash-separated keys under which content texts are looked up, and names the fixed
 * keys that screens share. The builders pass a category, an id and mostly a field name to `Path`,
 * which returns a string of its own. They only compose the key: whether a text exists for it shows
 * at the lookup in `Loc`.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vg {
class ITimestampProvider;
}

/// The text keys that many screens share, and those of table-driven content. A feature keeps its own beside their use.
namespace vg::LocKeys {

// `NoTrustedTime` answers with this key or the next one, depending on whether the clock reports
// its time as unconfirmed.
inline constexpr const char* PleaseCheckYourInternetConnection = "Common/PleaseCheckYourInternetConnection";
inline constexpr const char* TimeCantBeConfirmed = "Common/TimeCantBeConfirmed";
inline constexpr const char* UnlocksAtChapter = "Common/UnlocksAtChapter";
inline constexpr const char* TimeDayHour = "Common/TimeDayHour";
inline constexpr const char* TimeHourMinute = "Common/TimeHourMinute";
inline constexpr const char* TimeMinuteSecond = "Common/TimeMinuteSecond";

/// What a feature that waits for a trusted time says where there is none: that the network is down, or that the time
/// source's answer can't be confirmed.
const char* NoTrustedTime(ITimestampProvider& clock);

/// The words joined by slashes.
std::string Path(std::initializer_list<std::string_view> words);

using Id = std::string_view;

// The id goes in unchanged, so "sword" gives "Item/sword/Name". An empty id keeps both slashes and
// gives "Item//Name".
inline std::string ItemName(Id id) { return Path({"Item", id, "Name"}); }
inline std::string ItemDescription(Id id) { return Path({"Item", id, "Description"}); }
inline std::string ItemStatDescription(Id id) { return Path({"Item", id, "StatDescription"}); }
inline std::string HeroName(Id id) { return Path({"Hero", id, "Name"}); }
inline std::string HeroDescription(Id id) { return Path({"Hero", id, "Description"}); }
inline std::string EquipmentName(Id id) { return Path({"Equipment", id, "Name"}); }
inline std::string EquipmentDescription(Id id) { return Path({"Equipment", id, "Description"}); }
inline std::string RuneName(Id id) { return Path({"Rune", id, "Name"}); }
inline std::string BargainName(Id id) { return Path({"Bargain", id, "Name"}); }
inline std::string BargainOnScreenDescription(Id id) { return Path({"Bargain", id, "OnScreenDescription"}); }
inline std::string RewardName(Id id) { return Path({"Reward", id, "Name"}); }
inline std::string RewardDescription(Id id) { return Path({"Reward", id, "Description"}); }
inline std::string EnemyName(Id id) { return Path({"Enemy", id, "Name"}); }
inline std::string DailyQuestDescription(Id id) { return Path({"DailyQuest", id, "Description"}); }
inline std::string WeeklyQuestDescription(Id id) { return Path({"WeeklyQuest", id, "Description"}); }
inline std::string AvatarDescription(Id id) { return Path({"Avatar", id, "Description"}); }
inline std::string EvolutionTitle(Id id) { return Path({"Evolution", id, "Title"}); }
inline std::string EvolutionStat(Id id) { return Path({"Evolution", id, "Stat"}); }
inline std::string EvolutionDescription(Id id) { return Path({"Evolution", id, "Description"}); }

// The index is written in plain decimal without padding: "knight" and 3 give
// "Hero/knight/LevelPerk/3". The temporary from `std::to_string` lives until `Path` has copied it
// into the key.
inline std::string HeroLevelPerk(Id id, int index) { return Path({"Hero", id, "LevelPerk", std::to_string(index)}); }
inline std::string HeroStarPerk(Id id, int index) { return Path({"Hero", id, "StarPerk", std::to_string(index)}); }
// The title has a segment of its own beside "StarPerk", so title and perk text share the same
// index without clashing.
inline std::string HeroStarPerkTitle(Id id, int index) {
    return Path({"Hero", id, "StarPerkTitle", std::to_string(index)});
}
// The rarity comes last, as in "Equipment/ring/Bonus/rare", so each rarity has its own text.
inline std::string EquipmentBonus(Id id, Id rarity) { return Path({"Equipment", id, "Bonus", rarity}); }
inline std::string RuneBonus(Id id, Id rarity) { return Path({"Rune", id, "Bonus", rarity}); }
// Here the number takes the place of the id: chapter 4 gives "Chapter/4/Name". It isn't
// range-checked, so the caller's numbering must match the keys in the text tables.
inline std::string ChapterName(int chapter) { return Path({"Chapter", std::to_string(chapter), "Name"}); }
inline std::string ChapterInfo(int chapter) { return Path({"Chapter", std::to_string(chapter), "Info"}); }

// These three have no field name. The same challenge type gets a different text under each prefix,
// such as "Achievement/kills" and "Challenge/kills".
inline std::string Achievement(Id challengeType) { return Path({"Achievement", challengeType}); }
inline std::string Challenge(Id challengeType) { return Path({"Challenge", challengeType}); }
inline std::string LiveOpsQuest(Id challengeType) { return Path({"LiveOpsQuest", challengeType}); }

// Both the offer's header and the field come from the caller, so neither is fixed here.
inline std::string LimitedTimeOfferText(Id header, Id field) { return Path({"LimitedTimeOffer", header, field}); }

} // namespace vg::LocKeys
