/*
 * Launches the whole app and sends fetched values through ApplyRemoteConfigValues, to check which
 * ones the features' sections refuse and which they take whole. The first test visits each section
 * the root holds, has values outside its ranges refused, and counts the refusals so that an idle
 * walk can't pass. The second edits copies of the live records and expects no warning and an
 * identical dump back. Both carry a single key and value at a time in OneRemoteValue, and read the
 * outcome from the section's value and the fixture's log.
 */
#include "base/files/AssetFiles.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/trail/TreasureHuntEventConfig.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"
#include "quests/rules/SeasonPassFeatureConfig.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/limited/LimitedTimeOfferConfig.h"
#include "shop/offers/piggy/PiggyBankConfig.h"
#include "tests/app/support/AppFixture.h"
#include "tests/config/support/OneRemoteValue.h"
#include "tests/config/support/RemoteSectionRanges.h"

#include <gmock/gmock.h>

#include <set>

namespace vg {
namespace {

class RemoteSections : public AppFixture {};

// The features' own sections are held to the same ranges as those of the central record, whoever adds one.
TEST_F(RemoteSections, EveryFeaturesSectionHasRangesAndRefusesWhatIsOutsideThemByName) {
    Launch();
    (void)Get<RemoteConfig>();
    // Searched only after the central record has been resolved. The check is for the absence of
    // this wording, so the text has to change together with the message.
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("No matching RemoteConfig field"))))
        << "every shipped section has an owner";
    std::set<std::string, std::less<>> keys;
    int refused = 0;
    // Walks whatever the root has registered, so a new section joins these checks without an edit
    // here.
    for (IRemoteSection* section : app->Root().GetAll<IRemoteSection>()) {
        const std::string key(section->Key());
        EXPECT_FALSE(HasField<RemoteConfig>(key)) << key << " is a field of the central record too";
        EXPECT_TRUE(keys.insert(key).second) << key << " is registered twice";
        ExpectKeysIn(detail::ShippedSection(Get<AssetFiles>(), key), section->Value(), key);

        std::vector<std::string> unbounded;
        // Works from the section's type and not its value, so the result doesn't depend on what
        // the shipped lists happen to hold.
        FindUnbounded(section->Type(), key, unbounded);
        EXPECT_THAT(unbounded, testing::IsEmpty());

        OneRemoteValue service;
        service.key = key;
        const ConfigurationSource source;
        // Taken before the first trial: it is both the starting point of each trial and what the
        // section is given back at the end.
        const Json shipped = section->Value();
        RemoteConfig others;
        // Puts the shipped value back first, so that no trial builds on an earlier one, then
        // returns what the section holds afterwards. After a refusal that is the shipped value
        // again. The default-made `others` takes the place of the central record, which stays
        // untouched.
        const auto apply = [&](const Json& fetched) {
            EXPECT_THAT(section->TryApply(shipped), testing::IsEmpty());
            service.value = fetched;
            ApplyRemoteConfigValues(others, service, source, {section});
            return section->Value();
        };
        const int ofSection = ExpectOutOfRangeRefused({key, key, section->Type(), shipped, apply}, log);
        // A count of zero would mean that nothing was tried for this section, which the refusal
        // checks alone wouldn't show.
        EXPECT_GT(ofSection, 0) << key;
        refused += ofSection;
        EXPECT_GT(ExpectGapsAndWrongKindsRefused({key, key, section->Type(), shipped, apply}, log), 0) << key;
        // Leaves the section with its shipped value after the last trial.
        apply(shipped);
    }
    // A superset, so further sections may be added freely while the loss of one of these six still
    // fails.
    EXPECT_THAT(keys, testing::IsSupersetOf({"veilgateBoardConfig", "itemWheelConfig", "forestTrailEventConfig",
                                             "starterPackConfig", "seasonPassConfig", "treasureTowerRemoteConfig"}));
    EXPECT_GT(refused, 100) << "the walk reaches into every section's records";
}

// The rules read these for themselves, so a section that holds them is taken whole: a level or chapter gate below 1
// opens to everyone, a board's link to a cell off its edges is told of when it is walked, and the pass leaves out a
// chest that needs no experience.
TEST_F(RemoteSections, GatesBelowOneLinksOffTheBoardAndChestsOfNoExperienceAreTaken) {
    Launch();
    const std::vector<IRemoteSection*> sections = app->Root().GetAll<IRemoteSection>();
    // Applies one value and expects it back unchanged. The central record is a copy, so its edits
    // are dropped after each call, while the sections are the live ones and keep what they took.
    const auto expectTaken = [&](std::string_view key, const Json& fetched) {
        OneRemoteValue service;
        service.key = key;
        service.value = fetched;
        RemoteConfig config = Get<RemoteConfig>();
        // Cleared for each call, so that a warning is put down to the key that caused it.
        log.warnings.clear();
        ApplyRemoteConfigValues(config, service, ConfigurationSource{}, sections);
        EXPECT_THAT(log.warnings, testing::IsEmpty()) << key;
        const auto section = std::ranges::find(sections, key, &IRemoteSection::Key);
        // A key that no section owns is looked up as a field of the central record instead.
        // Comparing whole dumps also catches a value that was quietly clamped, such as an unlock
        // level of -1 turned into 1.
        EXPECT_EQ((section == sections.end() ? ToJson(config).At(key) : (*section)->Value()).Dump(), fetched.Dump())
            << key;
    };

    ZadireduEventRemoteConfig board = Get<ZadireduEventRemoteConfig>();
    ASSERT_GE(board.features.size(), 1u);
    ASSERT_GE(board.features[0].boardLayout.size(), 2u);
    board.features[0].unlockLevel = -1;
    board.features[0].boardLayout[0].next = {-1, 3};
    board.features[0].boardLayout[1].specialNext = {2, -1};
    expectTaken("veilgateBoardConfig", ToJson(board));

    TreasureHuntEventRemoteConfig trail = Get<TreasureHuntEventRemoteConfig>();
    ASSERT_GE(trail.features.size(), 1u);
    trail.features[0].unlockLevel = -3;
    trail.features[0].boardLayout.push_back({{-1, 0}, "Cell"});
    expectTaken("forestTrailEventConfig", ToJson(trail));

    ItemWheelRemoteConfig wheel = Get<ItemWheelRemoteConfig>();
    ASSERT_GE(wheel.features.size(), 1u);
    wheel.features[0].unlockLevel = -1;
    expectTaken("itemWheelConfig", ToJson(wheel));

    SeasonPassRemoteConfig pass = Get<SeasonPassRemoteConfig>();
    ASSERT_GE(pass.features.size(), 1u);
    pass.features[0].unlockLevel = -1;
    // Two steps that need no experience: one at 0 with a reward, one at -20 with none.
    pass.features[0].overflowSteps.push_back({0, {{"gem", 5}}});
    pass.features[0].overflowSteps.push_back({-20, {}});
    expectTaken("seasonPassConfig", ToJson(pass));

    LimitedTimeOfferAttachmentConfig offers = Get<LimitedTimeOfferAttachmentConfig>();
    ASSERT_GE(offers.attachments.size(), 1u);
    offers.attachments[0].unlockChapter = -1;
    expectTaken("limitedTimeOfferAttachmentConfig", ToJson(offers));

    ChapterPackConfig packs = Get<ChapterPackConfig>();
    ASSERT_GE(packs.packs.size(), 1u);
    packs.packs[0].unlockChapter = -1;
    expectTaken("chapterPackConfig", ToJson(packs));

    PiggyBankConfig piggy = Get<PiggyBankConfig>();
    piggy.unlockLevel = -1;
    expectTaken("piggyBankConfig", ToJson(piggy));

    RemoteConfig central = Get<RemoteConfig>();
    central.rushArenaConfig.unlockLevel = -1;
    central.pvpArenaConfig.unlockLevel = -1;
    central.autoPlayConfig.unlockChapter = -1;
    // These three are fields of the central record, so each is sent under its own key and read
    // back from the copied config.
    expectTaken("rushArenaConfig", ToJson(central.rushArenaConfig));
    expectTaken("pvpArenaConfig", ToJson(central.pvpArenaConfig));
    expectTaken("autoPlayConfig", ToJson(central.autoPlayConfig));
}

} // namespace
} // namespace vg
