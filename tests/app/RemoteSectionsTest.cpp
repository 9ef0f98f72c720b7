#include "base/files/AssetFiles.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"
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
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("No matching RemoteConfig field"))))
        << "every shipped section has an owner";
    std::set<std::string, std::less<>> keys;
    int refused = 0;
    for (IRemoteSection* section : app->Root().GetAll<IRemoteSection>()) {
        const std::string key(section->Key());
        EXPECT_FALSE(HasField<RemoteConfig>(key)) << key << " is a field of the central record too";
        EXPECT_TRUE(keys.insert(key).second) << key << " is registered twice";
        ExpectKeysIn(detail::ShippedSection(Get<AssetFiles>(), key), section->Value(), key);

        std::vector<std::string> unbounded;
        FindUnbounded(section->Type(), key, unbounded);
        EXPECT_THAT(unbounded, testing::IsEmpty());

        OneRemoteValue service;
        service.key = key;
        const ConfigurationSource source;
        const Json shipped = section->Value();
        RemoteConfig others;
        const auto apply = [&](const Json& fetched) {
            EXPECT_THAT(section->TryApply(shipped), testing::IsEmpty());
            service.value = fetched;
            ApplyRemoteConfigValues(others, service, source, {section});
            return section->Value();
        };
        const int ofSection = ExpectOutOfRangeRefused({key, key, section->Type(), shipped, apply}, log);
        EXPECT_GT(ofSection, 0) << key;
        refused += ofSection;
        EXPECT_GT(ExpectGapsAndWrongKindsRefused({key, key, section->Type(), shipped, apply}, log), 0) << key;
        apply(shipped);
    }
    EXPECT_THAT(keys, testing::IsSupersetOf({"veilgateBoardConfig", "itemWheelConfig", "forestTrailEventConfig",
                                             "starterPackConfig", "seasonPassConfig", "treasureTowerRemoteConfig"}));
    EXPECT_GT(refused, 100) << "the walk reaches into every section's records";
}

} // namespace
} // namespace vg
