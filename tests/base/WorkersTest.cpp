#include "base/tasks/Workers.h"

#include <gmock/gmock.h>

#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace vg {
namespace {

TEST(Workers, CutTheSamePartsWhateverTheirNumberAndDoEachOnce) {
    Workers workers(2);
    for (const int threads : {1, 4}) {
        workers.SetThreads(threads);
        ASSERT_EQ(workers.Threads(), threads);
        for (int round = 0; round < 50; ++round) {
            std::vector<int> visits(1001);
            using Span = std::pair<std::size_t, std::size_t>;
            std::vector<Span> parts(Workers::PartCount(visits.size(), 64));
            workers.ForEachPart(visits.size(), 64, [&](std::size_t part, std::size_t begin, std::size_t end) {
                parts[part] = {begin, end};
                for (std::size_t index = begin; index < end; ++index) ++visits[index];
            });
            ASSERT_THAT(visits, testing::Each(1)) << threads;
            ASSERT_EQ(parts.size(), 16u);
            EXPECT_EQ(parts[0], Span(0, 64));
            EXPECT_EQ(parts.back(), Span(960, 1001));
        }
    }
}

TEST(Workers, RunANestedLoopInItsPartAndPassOnTheFirstError) {
    Workers workers(4);
    std::vector<int> sums(8);
    workers.ForEach(sums.size(), 1, [&](std::size_t outer) {
        workers.ForEach(100, 10, [&](std::size_t inner) { sums[outer] += static_cast<int>(inner); });
    });
    EXPECT_THAT(sums, testing::Each(4950));

    EXPECT_THROW(workers.ForEach(100, 1,
                                 [](std::size_t index) {
                                     if (index == 37) throw std::runtime_error("broken");
                                 }),
                 std::runtime_error);
    // Still whole after the error.
    std::atomic<int> count{0};
    workers.ForEach(100, 1, [&](std::size_t) { ++count; });
    EXPECT_EQ(count, 100);
}

// Threads are woken one by one as parts are taken: should one of them not pass the job on, the parts would wait for
// each other in vain.
TEST(Workers, HaveEveryThreadAtWorkOnALongJob) {
    Workers workers(4);
    for (int round = 0; round < 20; ++round) {
        std::atomic<int> arrived{0};
        std::atomic<int> metAll{0};
        workers.ForEach(4, 1, [&](std::size_t) {
            ++arrived;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (arrived < 4 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
            if (arrived == 4) ++metAll;
        });
        ASSERT_EQ(metAll, 4) << round;
    }
}

// A short job of many small parts is done before a thread woken for it could come: waking one costs it and helps
// nobody.
TEST(Workers, WakeNoThreadForTheLastFewSmallParts) {
    Workers workers(2);
    for (int round = 0; round < 20; ++round) {
        // Long enough for the other thread to be asleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::vector<int> visits(3);
        workers.ForEach(visits.size(), 1, [&](std::size_t index) { ++visits[index]; });
        ASSERT_THAT(visits, testing::Each(1));
    }
    EXPECT_EQ(workers.Wakes(), 0u);
}

} // namespace
} // namespace vg
