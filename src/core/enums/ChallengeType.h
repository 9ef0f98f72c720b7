/*
 * Numbers each quest action by its place in the list and lists the same names again for
 * Boost.Describe, which gives code that includes this header the names and values at compile time.
 * The two lists are tied only by hand.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The player actions that quests count. Saves hold the numbers and quest ids hold the names: only ever append.
enum class ChallengeType {
    Login,
    XpLevel,
    Evolution,
    MajorEvolution,
    EquipSingleQuality,
    EquipSingleLevel,
    EquipFullSetQuality,
    EquipFullSetLevel,
    Kills,
    // No enumerator sets its own value, so Login is 0, Kills is 8 and this one is 9. A name
    // inserted above would shift each later number.
    GoldObtained,
    GemsObtained,
    ChapterCleared,
    ChestsOpened,
    PlayChapter,
    LevelEquipment,
    ClaimVeilgateWatch,
    ClaimInstantCollect,
    BuyFromShop,
    PurchaseWatchEnergy,
    MakePurchase,
    MergeEquipment,
    DefeatBoss,
    GetSingleQuality,
    GetEquipment,
    GetEpicEquipment,
    GetSingleLevel,
    MakeIAPPurchase,
    SpendGems,
    VeilgateGold,
    BeatCoinCave,
    AttemptSkyscraper,
    ReachSkyscraperFloor,
    EquipSingleQualityRune,
    GetRune,
    GetEpicRune,
    EquipFullSetQualityRune,
    MergeRune,
    GetSingleQualityRune
};
// A new action must be added here too: one left out still compiles, but lookups through the
// description won't find it.
BOOST_DESCRIBE_ENUM(ChallengeType, Login, XpLevel, Evolution, MajorEvolution, EquipSingleQuality, EquipSingleLevel,
                    EquipFullSetQuality, EquipFullSetLevel, Kills, GoldObtained, GemsObtained, ChapterCleared,
                    ChestsOpened, PlayChapter, LevelEquipment, ClaimVeilgateWatch, ClaimInstantCollect, BuyFromShop,
                    PurchaseWatchEnergy, MakePurchase, MergeEquipment, DefeatBoss, GetSingleQuality, GetEquipment,
                    GetEpicEquipment, GetSingleLevel, MakeIAPPurchase, SpendGems, VeilgateGold, BeatCoinCave,
                    AttemptSkyscraper, ReachSkyscraperFloor, EquipSingleQualityRune, GetRune, GetEpicRune,
                    EquipFullSetQualityRune, MergeRune, GetSingleQualityRune)

} // namespace vg
