/*
 * Checks that work samples are counted by name only while recording is switched on. A sample
 * counts when its scope closes, and Totals then lists the names with their counts. The recording
 * switch is shared by the whole program, so each test holds a guard that turns it off again
 * however the test ends.
 */
#include "engine/scene/WorkSamples.h"

#include "base/Guard.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

auto Counted(std::string_view name, std::int64_t count) {
    return testing::AllOf(Field(&WorkSamples::Total::name, name), Field(&WorkSamples::Total::count, count));
}

TEST(WorkSamples, KeepNothingUntilRecordingStartsAndCountEachNameWhileItRuns) {
    const Guard stop([] { WorkSamples::SetRecording(false); });
    {
        const WorkSample ignored("Work.Before");
    }
    WorkSamples::SetRecording(true);
    EXPECT_THAT(WorkSamples::Totals(), IsEmpty());
    for (int run = 0; run < 3; ++run) {
        const WorkSample outer("Work.Outer");
        const WorkSample inner("Work.Inner");
    }
    // Both samples close at the end of each of the three rounds, which gives 3 apiece. ElementsAre
    // also fixes the order of the names.
    EXPECT_THAT(WorkSamples::Totals(), ElementsAre(Counted("Work.Inner", 3), Counted("Work.Outer", 3)));

    // Starting again forgets what was recorded, and a sample open as recording stops is not counted.
    WorkSamples::SetRecording(false);
    WorkSamples::SetRecording(true);
    {
        const WorkSample open("Work.Open");
        WorkSamples::SetRecording(false);
    }
    EXPECT_THAT(WorkSamples::Totals(), IsEmpty());
}

TEST(WorkSamples, CloseWhenAnExceptionLeavesTheirScope) {
    const Guard stop([] { WorkSamples::SetRecording(false); });
    WorkSamples::SetRecording(true);
    EXPECT_THROW(
        {
            const WorkSample sample("Work.Throws");
            throw std::runtime_error("thrown");
        },
        std::runtime_error);
    // Unwinding the stack destroys the sample, which is enough for it to count.
    EXPECT_THAT(WorkSamples::Totals(), ElementsAre(Counted("Work.Throws", 1)));
}

} // namespace
} // namespace vg
