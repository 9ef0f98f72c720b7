#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/ILiveopsFeature.h"
#include "data/events/ILiveopsStreamFactory.h"
#include "data/events/LiveopsDataRepo.h"
#include "liveops/core/InterleavingTimedEventsScheduler.h"
#include "liveops/core/LiveopsService.h"
#include "tests/data/support/DataFixture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

constexpr std::int64_t Day = 86400;
constexpr std::int64_t Epoch = 1'800'000'000;

TimedEventAnchor Anchor(std::string id, std::int64_t epoch, std::int64_t duration, std::int64_t gap,
                        std::string type = "wheel", std::string attachment = "a") {
    return {.anchor_id = std::move(id),
            .anchor_epoch = epoch,
            .event_type = std::move(type),
            .duration_seconds = duration,
            .gap_seconds = gap,
            .attachment_name = std::move(attachment),
            .event_index = 10};
}

DateTime At(std::int64_t seconds) { return DateTime::FromUnixSeconds(seconds); }

struct ScheduleCase {
    std::string_view name;
    std::vector<TimedEventAnchor> anchors;
    std::int64_t now;
    EventState state;
    std::string eventId;
    std::int64_t cycleIndex = 0;
    std::int64_t nextCycleStart = 0;
};

TEST(TimedEventScheduleTest, ResolvesWindowsGapsAndTheirWinners) {
    const auto a = Anchor("A", Epoch, 3 * Day, 4 * Day);
    const ScheduleCase cases[] = {
        {"at the epoch", {a}, Epoch, EventState::Active, "A_1800000000", 0, Epoch + 7 * Day},
        {"the window is half-open", {a}, Epoch + 3 * Day, EventState::Gap, "A_1800000000", 0, Epoch + 7 * Day},
        {"a cycle boundary opens the next",
         {a},
         Epoch + 7 * Day,
         EventState::Active,
         "A_1800604800",
         1,
         Epoch + 14 * Day},
        {"eight days in", {a}, Epoch + 8 * Day + 7200, EventState::Active, "A_1800604800", 1, Epoch + 14 * Day},
        {"no window at all", {Anchor("Z", Epoch, 0, Day)}, Epoch + 10, EventState::Gap, "Z_1800000000", 0, Epoch + Day},
        {"only future anchors", {Anchor("F", Epoch + Day, Day, Day)}, Epoch, EventState::NoEvent, ""},
        {"a future anchor comes sooner",
         {a, Anchor("F", Epoch + 5 * Day, Day, Day)},
         Epoch + 4 * Day,
         EventState::Gap,
         "A_1800000000",
         0,
         Epoch + 5 * Day},
        {"the later epoch wins an overlap",
         {a, Anchor("B", Epoch + Day, 3 * Day, 4 * Day)},
         Epoch + 2 * Day,
         EventState::Active,
         "B_1800086400",
         0,
         Epoch + 7 * Day},
        {"equal epochs: the first listed",
         {a, Anchor("B", Epoch, 3 * Day, 4 * Day)},
         Epoch + 10,
         EventState::Active,
         "A_1800000000",
         0,
         Epoch + 7 * Day},
        {"an open window beats any gap",
         {Anchor("B", Epoch + Day, Day, 6 * Day), a},
         Epoch + 2 * Day + 10,
         EventState::Active,
         "A_1800000000",
         0,
         Epoch + 7 * Day},
        {"between gaps, the one that closed last",
         {a, Anchor("B", Epoch + 3 * Day, Day, 6 * Day)},
         Epoch + 5 * Day,
         EventState::Gap,
         "B_1800259200",
         0,
         Epoch + 7 * Day},
        {"a sub-type is another type",
         {[&] {
             auto sub = a;
             sub.event_sub_type = "x";
             return sub;
         }()},
         Epoch,
         EventState::NoEvent,
         ""},
        {"an invalid cycle is left out",
         {Anchor("Bad", Epoch, 0, 0), a},
         Epoch + 10,
         EventState::Active,
         "A_1800000000",
         0,
         Epoch + 7 * Day},
    };
    for (const ScheduleCase& test : cases) {
        SCOPED_TRACE(test.name);
        RemoteConfig settings;
        settings.timedEventsConfig.anchors = test.anchors;
        const EventContext context = InterleavingTimedEventsScheduler(settings).Resolve("wheel", At(test.now));
        EXPECT_EQ(context.state, test.state);
        EXPECT_EQ(context.eventId, test.eventId);
        if (test.state == EventState::NoEvent) continue;
        EXPECT_EQ(context.cycleIndex, test.cycleIndex);
        EXPECT_EQ(context.nextCycleStart, test.nextCycleStart);
        EXPECT_EQ(context.seasonKey, "wheel_" + std::to_string(context.cycleStart));
    }
}

TEST(TimedEventScheduleTest, FindsOverlapsOfEqualAndUnequalCycles) {
    using S = InterleavingTimedEventsScheduler;
    EXPECT_TRUE(S::ActiveWindowsOverlap(Anchor("A", 0, 3 * Day, 4 * Day), Anchor("B", 2 * Day, Day, 6 * Day), 7 * Day,
                                        7 * Day));
    EXPECT_FALSE(S::ActiveWindowsOverlap(Anchor("A", 0, 3 * Day, 4 * Day), Anchor("B", 3 * Day, 3 * Day, 4 * Day),
                                         7 * Day, 7 * Day));
    EXPECT_TRUE(S::ActiveWindowsOverlap(Anchor("A", 0, Day, 6 * Day), Anchor("B", 0, Day, 9 * Day), 7 * Day, 10 * Day));
    EXPECT_FALSE(S::ActiveWindowsOverlap(Anchor("A", 0, Day, Day), Anchor("B", Day, Day, 3 * Day), 2 * Day, 4 * Day));
}

/// A trusted time that a test can take away.
class TestClock final : public ITimestampProvider {
public:
    DateTime GetUtcNow() override { return now; }
    std::optional<DateTime> TryGetUtcNow() override { return isTrusted ? std::optional(now) : std::nullopt; }

    DateTime now = At(Epoch);
    bool isTrusted = true;
};

struct Transition {
    LiveOpState from;
    LiveOpState to;
    std::string seasonId;
    bool operator==(const Transition&) const = default;
};

class TestFeature final : public ILiveopsFeature {
public:
    explicit TestFeature(std::string type = "wheel") : _type(std::move(type)) {}

    std::string_view LiveOpsType() const override { return _type; }
    bool IsLocked(const EventContext&) override { return isLocked; }
    bool ShouldStart(const EventContext&) override { return true; }
    bool ShouldComplete() override { return !hasLeftovers; }
    void OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycle) override {
        transitions.push_back({from, to, cycle.seasonId});
    }
    void OnSessionReady(const EventContext&, std::int64_t) override { sessionReadyAfter.push_back(transitions.size()); }

    bool isLocked = false;
    bool hasLeftovers = false;
    std::vector<Transition> transitions;
    std::vector<std::size_t> sessionReadyAfter;

private:
    std::string _type;
};

class TestStreams final : public ILiveopsStreamFactory {
public:
    std::vector<ILiveopsFeature*> CreateFeatures(const RemoteConfig&) override { return {&stream}; }
    TestFeature stream{"lto_gems"};
};

class LiveopsEngineTest : public ::testing::Test {
protected:
    LiveopsEngineTest() {
        data.Start();
        settings.timedEventsConfig.anchors = {Anchor("A", Epoch, 3 * Day, 4 * Day),
                                              Anchor("G", Epoch, Day, Day, "lto", "gems")};
        settings.timedEventsConfig.anchors.back().event_sub_type = "gems";
        Restart();
    }

    /// A new run of the app: states start again from `None`, the stored cycles stay.
    void Restart(bool ready = true) {
        engine = std::make_unique<LiveopsService>(
            LiveopsService::Deps{data.Get<LiveopsDataRepo>(), std::vector<ILiveopsFeature*>{&feature},
                                 std::vector<ILiveopsStreamFactory*>{&streams}, clock});
        engine->OnConfigCompleted(tables, settings);
        if (ready) engine->OnGameReady();
    }
    void Frame() { engine->Tick(); }
    LiveopsCycleState Stored() const { return engine->GetCycleState("wheel"); }

    DataFixture data;
    SheetDatabase tables;
    RemoteConfig settings;
    TestClock clock;
    TestFeature feature;
    TestStreams streams;
    std::unique_ptr<LiveopsService> engine;
};

TEST_F(LiveopsEngineTest, RunsOnlyFromGameReadyAndWithATrustedTime) {
    Restart(false);
    Frame();
    EXPECT_TRUE(feature.transitions.empty());

    engine->OnGameReady();
    clock.isTrusted = false;
    Frame();
    EXPECT_TRUE(feature.transitions.empty());
    EXPECT_EQ(engine->GetEventContext("wheel").state, EventState::NoEvent);

    clock.isTrusted = true;
    Frame();
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::None, LiveOpState::Active, "wheel_1800000000"}}));
    EXPECT_EQ(feature.sessionReadyAfter, std::vector<std::size_t>{1});
    EXPECT_EQ(engine->GetState("lto_gems"), LiveOpState::Active);
    EXPECT_EQ(Stored().displayIndex, 10);
}

TEST_F(LiveopsEngineTest, ARestartInTheWindowResumesTheStoredSeason) {
    Frame();
    clock.now = At(Epoch + Day);
    Restart();
    feature.transitions.clear();
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::None, LiveOpState::Active, "wheel_1800000000"}}));
    EXPECT_EQ(Stored().liveopsId, "A_1800000000");
}

TEST_F(LiveopsEngineTest, LeftoversHoldTheSeasonOpenAcrossRestartsUntilCompleted) {
    Frame();
    feature.hasLeftovers = true;
    clock.now = At(Epoch + 3 * Day);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::PendingComplete);

    clock.now = At(Epoch + 7 * Day + 10);
    Restart();
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::PendingComplete);
    EXPECT_FALSE(engine->TryComplete("wheel"));

    feature.hasLeftovers = false;
    feature.transitions.clear();
    EXPECT_TRUE(engine->TryComplete("wheel"));
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::PendingComplete, LiveOpState::None, "wheel_1800000000"},
                                       {LiveOpState::None, LiveOpState::Active, "wheel_1800604800"}}));
    EXPECT_EQ(Stored().displayIndex, 11);
    EXPECT_FALSE(engine->TryComplete("wheel"));
}

TEST_F(LiveopsEngineTest, ALockedFeatureStartsWhenUnlockedInsideItsWindow) {
    feature.isLocked = true;
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Locked);
    EXPECT_TRUE(Stored().IsEmpty());
    feature.isLocked = false;
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Active);
}

TEST_F(LiveopsEngineTest, AnotherAnchorOfTheSeasonSwapsItsAttachmentAndKeepsTheSeason) {
    clock.now = At(Epoch + 7 * Day + 10);
    Frame();
    settings.timedEventsConfig.anchors.push_back(Anchor("B", Epoch + 7 * Day, Day, 13 * Day, "wheel", "b"));
    engine->OnConfigCompleted(tables, settings);
    feature.transitions.clear();
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::Active, LiveOpState::None, "wheel_1800604800"},
                                       {LiveOpState::None, LiveOpState::Active, "wheel_1800604800"}}));
    const LiveopsCycleState stored = Stored();
    EXPECT_EQ(stored.liveopsId, "B_1800604800");
    EXPECT_EQ(stored.attachmentName, "b");
    EXPECT_EQ(stored.eventStartTimestamp, Epoch + 7 * Day);
    EXPECT_EQ(stored.displayIndex, 11);
}

TEST_F(LiveopsEngineTest, AClockThatStepsBackKeepsTheStoredSeasonForUpToADay) {
    settings.timedEventsConfig.anchors = {Anchor("A", Epoch, Day / 2, Day / 2)};
    Restart();
    clock.now = At(Epoch + Day + 10);
    Frame();
    clock.now = At(Epoch + 10);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::None);
    EXPECT_EQ(Stored().liveopsId, "A_1800086400");

    clock.now = At(Epoch + Day + 20);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Active);
    EXPECT_EQ(Stored().liveopsId, "A_1800086400");

    // A season entered from days ahead, by a clock that has since let go of that time, gives way to the running one.
    clock.now = At(Epoch + 9 * Day + 10);
    Frame();
    EXPECT_EQ(Stored().liveopsId, "A_1800777600");
    clock.now = At(Epoch + 2 * Day + 10);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Active);
    EXPECT_EQ(Stored().liveopsId, "A_1800172800");
}

} // namespace
} // namespace vg
