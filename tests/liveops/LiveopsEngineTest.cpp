#include "base/log/GameLogger.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/ILiveopsFeature.h"
#include "data/events/ILiveopsStreamFactory.h"
#include "data/events/LiveopsDataRepo.h"
#include "liveops/core/InterleavingTimedEventsScheduler.h"
#include "liveops/core/LiveopsService.h"
#include "tests/config/support/OneRemoteValue.h"
#include "tests/data/support/DataFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <set>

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
    // A window that never opens, even where another one's starts.
    EXPECT_FALSE(S::ActiveWindowsOverlap(Anchor("A", 0, 0, 7 * Day), Anchor("B", 0, Day, 6 * Day), 7 * Day, 7 * Day));
    // Windows of a few minutes, cycles that meet only after more than a year, and a short window that starts inside a
    // longer one of the same cycle, which never reaches the next.
    EXPECT_TRUE(S::ActiveWindowsOverlap(Anchor("A", 0, 600, 3000), Anchor("B", 1500, 600, 4200), 3600, 4800));
    EXPECT_TRUE(S::ActiveWindowsOverlap(Anchor("A", 0, Day, 400 * Day), Anchor("B", 200 * Day, Day, 402 * Day),
                                        401 * Day, 403 * Day));
    EXPECT_FALSE(S::ActiveWindowsOverlap(Anchor("A", 0, 3600, 7 * Day - 3600), Anchor("B", 2 * 3600, Day, 6 * Day),
                                         7 * Day, 7 * Day));
}

/// Whether two anchors are ever open at one moment, found by trying every half hour from the later epoch over one
/// period of both cycles. Exact when every epoch, window and gap is a whole number of half hours.
bool OpenTogetherAtSomeHalfHour(const TimedEventAnchor& a, const TimedEventAnchor& b) {
    constexpr std::int64_t Step = 1800;
    const auto isOpen = [](const TimedEventAnchor& anchor, std::int64_t time) {
        const std::int64_t since = time - anchor.anchor_epoch;
        return since >= 0 && since % (anchor.duration_seconds + anchor.gap_seconds) < anchor.duration_seconds;
    };
    const std::int64_t from = std::max(a.anchor_epoch, b.anchor_epoch);
    const std::int64_t period = std::lcm(a.duration_seconds + a.gap_seconds, b.duration_seconds + b.gap_seconds);
    for (std::int64_t time = from; time < from + period; time += Step)
        if (isOpen(a, time) && isOpen(b, time)) return true;
    return false;
}

/// The warnings of a schedule: one more than its pairs at most.
struct Warnings final : LogSink {
    explicit Warnings(std::size_t anchors) : room(anchors * (anchors - 1) / 2 + 1) {}
    void Write(LogLevel level, std::string_view line) override {
        if (level == LogLevel::Warning && kept.size() < room) kept.emplace_back(line);
    }
    std::size_t room;
    std::vector<std::string> kept;
};

/// The pairs of anchors that the warnings of a new scheduler name, by their places in the list.
std::vector<std::pair<std::size_t, std::size_t>> WarnedPairs(const RemoteConfig& settings) {
    const auto& anchors = settings.timedEventsConfig.anchors;
    Warnings log(anchors.size());
    const InterleavingTimedEventsScheduler scheduler(settings);
    std::map<std::string, std::size_t> places;
    for (std::size_t i = 0; i < anchors.size(); ++i) places.emplace(anchors[i].anchor_id, i);
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    const std::regex named("anchors '([^']*)' and '([^']*)' \\(event_type '([^']*)'\\)");
    for (const std::string& warning : log.kept) {
        std::smatch match;
        EXPECT_TRUE(std::regex_search(warning, match, named)) << warning;
        const std::size_t first = places.at(match[1]);
        const std::size_t second = places.at(match[2]);
        EXPECT_EQ(anchors[first].GetCompositeEventType(), match[3].str());
        pairs.emplace_back(first, second);
    }
    return pairs;
}

/// The pairs of anchors, first before second in the list, of one type whose windows are ever open together.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingPairs(const std::vector<TimedEventAnchor>& anchors) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < anchors.size(); ++i)
        for (std::size_t j = i + 1; j < anchors.size(); ++j)
            if (anchors[i].GetCompositeEventType() == anchors[j].GetCompositeEventType() &&
                OpenTogetherAtSomeHalfHour(anchors[i], anchors[j]))
                pairs.emplace_back(i, j);
    return pairs;
}

// Random schedules of equal and unequal cycles, of windows that meet across the end of their cycles, that start
// together, fill their cycle or never open, against the rule itself: two anchors overlap when they are ever open at
// once. Every pair that overlaps is warned once, in the order of the list, and no other.
TEST(TimedEventScheduleTest, ItsWarningsNameEveryPairOfAnchorsThatMeetAndNoOther) {
    constexpr std::int64_t HalfHour = 1800;
    std::mt19937 random(7);
    const auto draw = [&](std::int64_t below) { return static_cast<std::int64_t>(random() % below); };
    const std::int64_t cycles[] = {4 * Day, 6 * Day, 7 * Day, 2 * Day + 3600};
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        RemoteConfig settings;
        auto& anchors = settings.timedEventsConfig.anchors;
        const int count = 2 + static_cast<int>(draw(9));
        for (int i = 0; i < count; ++i) {
            // Every third round the epochs and windows are whole days, so that windows often open together or one
            // closes as another opens.
            const bool inDays = round % 3 == 0;
            const std::int64_t cycle = cycles[draw(round % 2 ? 4 : 1)];
            const std::int64_t duration = inDays ? draw(cycle / Day + 1) * Day : draw(cycle / HalfHour + 1) * HalfHour;
            const std::int64_t epoch = Epoch + (inDays ? draw(20) * Day : draw(20 * 48) * HalfHour);
            anchors.push_back(
                Anchor(fmt::format("a{}", i), epoch, duration, cycle - duration, i % 4 == 3 ? "tower" : "wheel"));
        }
        EXPECT_EQ(WarnedPairs(settings), OverlappingPairs(anchors));
    }
}

// As many anchors as a schedule may hold, of two types and three cycles, each opening inside the window of the one
// before it of its type.
TEST(TimedEventScheduleTest, AFullScheduleWarnsEachOverlappingPairOnceAndStillResolves) {
    RemoteConfig settings;
    auto& anchors = settings.timedEventsConfig.anchors;
    for (int i = 0; i < 499; ++i)
        anchors.push_back(
            Anchor(fmt::format("a{}", i), Epoch + i * 3600, 3 * Day, (4 + i % 3) * Day, i % 2 ? "wheel" : "tower"));
    anchors.push_back(Anchor("alone", Epoch + 1800, Day, 6 * Day, "board", "board_a"));
    const auto warned = WarnedPairs(settings);
    EXPECT_EQ(warned, OverlappingPairs(anchors));
    EXPECT_GT(warned.size(), anchors.size());
    const InterleavingTimedEventsScheduler scheduler(settings);
    EXPECT_EQ(scheduler.Resolve("board", At(Epoch + Day)).eventId, "alone_1800001800");
    EXPECT_EQ(scheduler.Resolve("wheel", At(Epoch + 2 * Day)).eventId, "a47_1800169200");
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

// The schedule keeps its own copy of the anchors: settings fetched later, which replace the whole document, must reach
// it when the configuration completes again.
TEST_F(LiveopsEngineTest, AScheduleFetchedAfterTheStartReplacesTheOneThatRan) {
    clock.now = At(Epoch + 2 * Day + 10);
    Frame();
    ASSERT_EQ(Stored().liveopsId, "A_1800000000");
    ASSERT_EQ(engine->GetState("lto_gems"), LiveOpState::Active);

    OneRemoteValue fetched;
    fetched.key = "timedEventsConfig";
    fetched.value = Json::Parse(R"({"anchors": [{"anchor_id": "N", "anchor_epoch": 1800086400, "event_type": "wheel",
        "duration_seconds": 172800, "gap_seconds": 432000, "attachment_name": "fetched", "event_index": 3}]})",
                                "fetched");
    ApplyRemoteConfigValues(settings, fetched, ConfigurationSource{});
    ASSERT_EQ(settings.timedEventsConfig.anchors.size(), 1u);
    engine->OnConfigCompleted(tables, settings);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Active);
    EXPECT_EQ(Stored().liveopsId, "N_1800086400");
    EXPECT_EQ(Stored().attachmentName, "fetched");
    EXPECT_EQ(engine->GetState("lto_gems"), LiveOpState::None);
    EXPECT_EQ(engine->GetEventContext("wheel").eventEnd, Epoch + 3 * Day);
}

// A clock that steps back from a season leaves it to the window that is open, or in a gap to the next one to open: the
// feature keeps the season, and when the season's own window comes it goes on in it.
TEST_F(LiveopsEngineTest, TheWindowOpenAfterTheClockStepsBackTakesOverTheSeasonBegunAhead) {
    settings.timedEventsConfig.anchors = {Anchor("A", Epoch, Day / 2, Day / 2)};
    Restart();
    clock.now = At(Epoch + Day + 10);
    Frame();
    clock.now = At(Epoch + 10);
    feature.transitions.clear();
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::Active, LiveOpState::None, "wheel_1800086400"},
                                       {LiveOpState::None, LiveOpState::Active, "wheel_1800086400"}}));
    EXPECT_EQ(Stored().liveopsId, "A_1800000000");
    EXPECT_EQ(Stored().displayIndex, 10);

    clock.now = At(Epoch + Day + 20);
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::Active);
    EXPECT_EQ(Stored().liveopsId, "A_1800086400");
    EXPECT_EQ(Stored().seasonId, "wheel_1800086400");
    EXPECT_EQ(Stored().displayIndex, 11);

    // Back into a gap, after a restart: the season waits for the next window, which takes it over.
    clock.now = At(Epoch + 3 * Day + 10);
    Frame();
    clock.now = At(Epoch + Day + Day / 2 + 10);
    Restart();
    feature.transitions.clear();
    Frame();
    EXPECT_EQ(engine->GetState("wheel"), LiveOpState::None);
    EXPECT_TRUE(feature.transitions.empty());
    clock.now = At(Epoch + 2 * Day + 10);
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::None, LiveOpState::Active, "wheel_1800259200"}}));
    EXPECT_EQ(Stored().liveopsId, "A_1800172800");
}

// A window whose season began on a time ahead, replaced by another season further ahead before the clock went back:
// when it comes it has paid its season already, and goes on with the season stored rather than beginning its own again.
// A window that never began one begins its own.
TEST_F(LiveopsEngineTest, AWindowThatBeganItsSeasonAheadBeginsItNoMoreWhenItComes) {
    settings.timedEventsConfig.anchors = {Anchor("A", Epoch, Day / 2, Day / 2)};
    Restart();
    clock.now = At(Epoch + Day + 10);
    Frame();
    clock.now = At(Epoch + 3 * Day + 10);
    Frame();
    clock.now = At(Epoch + 10);
    Frame();
    feature.transitions.clear();
    clock.now = At(Epoch + Day + 10);
    Frame();
    EXPECT_EQ(feature.transitions,
              (std::vector<Transition>{{LiveOpState::Active, LiveOpState::None, "wheel_1800259200"},
                                       {LiveOpState::None, LiveOpState::Active, "wheel_1800259200"}}));
    EXPECT_EQ(Stored().liveopsId, "A_1800086400");
    EXPECT_EQ(Stored().eventEndTimestamp, Epoch + Day + Day / 2);

    // Also after a restart, from the saved record.
    Restart();
    Frame();
    EXPECT_EQ(Stored().seasonId, "wheel_1800259200");
    clock.now = At(Epoch + 2 * Day + 10);
    Frame();
    EXPECT_EQ(Stored().seasonId, "wheel_1800172800");
    clock.now = At(Epoch + 3 * Day + 10);
    Frame();
    EXPECT_EQ(Stored().seasonId, "wheel_1800172800");
    EXPECT_EQ(Stored().liveopsId, "A_1800259200");
}
} // namespace
} // namespace vg
