/*
 * Checks the core services from outside: a test builds a service, drives it with calls, events or
 * frames, and reads back its state or the captured log lines. The dispatcher, action, random,
 * address and performance tests construct their subject directly, while the pool, audio and remote
 * asset tests take a scope, node tree, host or log from CoreFixture. Where a scope is used,
 * registrations and early settings come before scope.Start(), and events or RunFrames follow.
 * Small fakes record order and counts, so the sequence of steps inside a test is part of what it
 * proves.
 */
#include "base/Error.h"
#include "base/files/DataFolder.h"
#include "base/files/KeyValueSettings.h"
#include "core/actions/ActionManager.h"
#include "core/assets/IBundleStore.h"
#include "core/assets/RemoteAssetService.h"
#include "core/audio/AudioManager.h"
#include "core/audio/FeatureSounds.h"
#include "core/diagnostics/PerformanceTracker.h"
#include "core/flow/MainThreadDispatcher.h"
#include "core/messages/EventBus.h"
#include "core/pools/PoolContainer.h"
#include "core/util/SeededRandomService.h"
#include "core/util/ServiceAddresses.h"
#include "engine/audio/AudioDevice.h"
#include "tests/base/support/LogCapture.h"
#include "tests/core/support/CoreFixture.h"

#include <gmock/gmock.h>

#include <future>
#include <map>
#include <thread>
#include <vector>

namespace vg {
namespace {

using testing::ElementsAre;

// The literals fix the exact output for a seed, so a change to the algorithm that shifts even one
// draw fails here. INT32_MIN has no positive counterpart in 32 bits, and the last check requires
// it to act as the same seed as INT32_MAX.
TEST(SeededRandomService, KeepsTheSequenceThatSavesRelyOn) {
    const auto firstDraws = [](int seed) {
        SeededRandomService random(seed);
        return std::array{random.Draw(), random.Draw(), random.Draw()};
    };
    EXPECT_THAT(firstDraws(12345), ElementsAre(143337951, 150666398, 1663795458));
    EXPECT_THAT(firstDraws(2000000000), ElementsAre(224431583, 2141996799, 1553033465));
    EXPECT_EQ(firstDraws(INT32_MIN), firstDraws(INT32_MAX));

    SeededRandomService resumed(12345);
    // Skip(2) uses up two draws, which leaves the third, 1663795458, for Next. That is about 0.775
    // of INT32_MAX, and 1 + 0.775 * 6 = 5.65 truncates to 5. Taking the draw modulo 6 would give 1
    // instead, so the scaling matters as much as the sequence.
    resumed.Skip(2);
    EXPECT_EQ(resumed.Next(1, 7), 5);
}

TEST(MainThreadDispatcher, RunsWhatTheFrameQueuesNowAndWhatOtherThreadsQueueMeanwhileNextFrame) {
    MainThreadDispatcher dispatcher;
    std::string log;
    // Joining here fixes the order a, b, c and shows that queueing alone runs nothing: the log
    // stays empty until Tick.
    std::thread([&] {
        for (const char name : {'a', 'b', 'c'}) dispatcher.Enqueue([&log, name] { log += name; });
    }).join();
    EXPECT_EQ(log, "");

    // The future lives outside the callback because the destructor of a std::async future waits
    // for its task. Inside the callback that wait would never end, since the task can't finish its
    // Enqueue until the Tick running the callback is over.
    std::future<void> lateQueued;
    dispatcher.Enqueue([&] {
        log += 'd';
        // An Enqueue from the thread that is running Tick must not block on that same run, and its
        // work joins the current frame, which is why 'e' is logged before Tick returns.
        dispatcher.Enqueue([&] { log += 'e'; });
        lateQueued = std::async(std::launch::async, [&] { dispatcher.Enqueue([&] { log += 'f'; }); });
        // The other thread can't queue until this frame's run is over.
        EXPECT_EQ(lateQueued.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    });
    dispatcher.Tick();
    // Once this returns, 'f' is queued but has not run. It therefore stands ahead of the throwing
    // callback added below and runs first in the next Tick.
    lateQueued.wait();
    EXPECT_EQ(log, "abcde");

    dispatcher.Enqueue([] { throw Error("broken"); });
    dispatcher.Enqueue([&] { log += 'g'; });
    // The queue is now f, the throwing callback, g. The exception leaves Tick after 'f' has run;
    // the thrower is used up and 'g' stays queued, so the following Tick carries on from there
    // without throwing again.
    EXPECT_THROW(dispatcher.Tick(), Error);
    EXPECT_EQ(log, "abcdef");
    dispatcher.Tick();
    EXPECT_EQ(log, "abcdefg");
}

TEST(ServiceAddresses, SayWhatInTheFileNothingReads) {
    const TempFolder files;
    const DataFolder folder(files.Path());
    files.Write("services.json",
                R"({"storageBaseUrl": "https://a.test", "storageBucketName": "b", "timeSorce": "https://time.test"})");
    {
        const LogCapture log;
        // An unknown key is no reason to reject the file: the two good addresses are still read,
        // and the field whose key is misspelt stays empty.
        const ServiceAddresses addresses = ServiceAddresses::Load(folder);
        EXPECT_EQ(addresses.storageBaseUrl, "https://a.test");
        EXPECT_EQ(addresses.storageBucketName, "b");
        EXPECT_EQ(addresses.timeSource, "");
        EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("a key 'timeSorce' that nothing reads; the keys are "
                                                                 "storageBaseUrl, storageBucketName, remoteSettings")));
    }
    // A file that can't be read whole is set aside, and the line says which key, or that it is no object.
    for (const auto& [text, said] : {std::pair{R"({"timeSource": 5})", "'timeSource' expected a string, found 5"},
                                     std::pair{R"(["https://time.test"])", "expected an object, found an array"}}) {
        // The file is written anew in each pass, because loading an unreadable one sets it aside.
        // The fresh LogCapture keeps the messages of one pass out of the next.
        files.Write("services.json", text);
        const LogCapture log;
        EXPECT_EQ(ServiceAddresses::Load(folder).timeSource, "");
        EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr(said))) << text;
    }
}

// A step that is complete as soon as it is asked, so the manager has no reason to hold it beyond
// the next ProcessQueue. It keeps a reference to the log, which must outlive every step; the tests
// declare the log before the manager for that.
struct LoggedStep final : IAction {
    LoggedStep(std::string& log, char name, int priority) : log(log), name(name), priority(priority) {}
    int Priority() const override { return priority; }
    bool IsComplete() const override { return true; }
    void Execute() override { log += name; }

    std::string& log;
    char name;
    int priority;
};

// Lower numbers go first and equal ones keep their arrival order, so three frames start a (-1), b
// (0) and c (0), leaving d (2) in the queue.
TEST(ActionManager, StartsOneStepAFrameByPriorityThenByArrival) {
    std::string log;
    ActionManager actions;
    for (const auto [name, priority] : {std::pair{'d', 2}, {'b', 0}, {'c', 0}, {'a', -1}})
        actions.AddAction(std::make_unique<LoggedStep>(log, name, priority));
    for (int frame = 0; frame < 3; ++frame) actions.ProcessQueue();
    actions.ClearAllActions();
    // Clearing drops the waiting 'd' but not 'c', which was started in the last frame and still
    // counts as pending until another ProcessQueue sees it complete. That call starts nothing, so
    // the log stays at "abc".
    EXPECT_TRUE(actions.HasPendingActions());
    actions.ProcessQueue();
    EXPECT_EQ(log, "abc");
    EXPECT_FALSE(actions.HasPendingActions());
}

TEST(ActionManager, AStepQueuedAfterOneStartedTakesItsOwnPlaceInTheLine) {
    std::string log;
    ActionManager actions;
    actions.AddAction(std::make_unique<LoggedStep>(log, 'a', 0));
    actions.AddAction(std::make_unique<LoggedStep>(log, 'b', 1));
    actions.ProcessQueue();
    actions.AddAction(std::make_unique<LoggedStep>(log, 'c', 1));
    actions.AddAction(std::make_unique<LoggedStep>(log, 'd', 0));
    // 'd' (0) passes the waiting 'b' (1), while 'c' (1) lines up behind 'b'. Three frames start d,
    // b and c; the fourth only lets 'c' go, without which HasPendingActions would still be true.
    for (int frame = 0; frame < 4; ++frame) actions.ProcessQueue();
    EXPECT_EQ(log, "adbc");
    EXPECT_FALSE(actions.HasPendingActions());
}

// Passing a step by reference leaves ownership with the caller, so it has to stay alive for as
// long as Holds reports it.
TEST(ActionManager, AKeptStepIsLeftToItsOwnerToQueueAgainOnceItIsLetGo) {
    std::string log;
    ActionManager actions;
    LoggedStep kept(log, 'k', 0);
    actions.AddAction(kept);
    actions.AddAction(std::make_unique<LoggedStep>(log, 'a', 1));
    EXPECT_TRUE(actions.Holds(kept));
    actions.ProcessQueue();
    EXPECT_TRUE(actions.Holds(kept)) << "let go before the manager saw it complete";
    // This one call both lets 'k' go and starts 'a'. If it only let go, the 'k' queued again below
    // with priority 0 would overtake 'a' with priority 1, and the log would read "kka".
    actions.ProcessQueue();
    EXPECT_FALSE(actions.Holds(kept));
    actions.AddAction(kept);
    for (int frame = 0; frame < 3; ++frame) actions.ProcessQueue();
    EXPECT_EQ(log, "kak");
    EXPECT_FALSE(actions.HasPendingActions());
}

struct Spark final : Behaviour, IPoolable {
    using Behaviour::Behaviour;
};

using Pools = CoreFixture;

TEST_F(Pools, GrowByOneWhenDryAndNeverHandOneObjectOutTwice) {
    ObjectPool<Spark> pool("", 2, Root());
    // Braced initialisers are evaluated left to right, so the indices follow the order of the Get
    // calls. The pool starts with two objects, so it is the third call that makes a new one and
    // logs the warning.
    const std::array first{&pool.Get(), &pool.Get(), &pool.Get()};
    EXPECT_NE(first[2], first[0]);
    EXPECT_NE(first[2], first[1]);
    EXPECT_TRUE(first[2]->IsRunning());
    EXPECT_EQ(pool.RestingCount(), 0u) << "no spares made";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.warnings[0], testing::HasSubstr("Pool for '' exhausted. Creating new instance. Consider "
                                                    "increasing initial pool size."));

    // An object may be moved under another one while it is out. Returning it has to bring its node
    // back under the pool's root, or it would stay tied to the other object's node.
    first[1]->GetNode().SetParent(first[0]->GetNode());
    // Object 1 is returned twice in a row, yet the pool counts three resting objects, not four.
    // Counting it twice would let two callers receive the same object. The Get calls below then
    // follow the return order 1, 2, 0.
    for (const int index : {1, 1, 2, 0}) first[index]->ReturnToPool();
    EXPECT_FALSE(first[1]->IsRunning());
    EXPECT_EQ(first[1]->GetNode().Parent(), &Root());
    EXPECT_EQ(pool.RestingCount(), 3u) << "a second return is no return";
    for (const int index : {1, 2, 0}) EXPECT_EQ(&pool.Get(), first[index]);
    EXPECT_EQ(log.warnings.size(), 1u);

    for (Spark* spark : first) spark->ReturnToPool();
    // The loop above returned 0, 1, 2, so the destroyed object is next in line. Get has to pass
    // over it and hand out 1 and then 2, without treating the pool as dry. From here first[0]
    // serves only as an old address and must not be dereferenced.
    first[0]->GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(&pool.Get(), first[1]);
    EXPECT_EQ(&pool.Get(), first[2]);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(Pools, HandOutTheObjectThatHasRestedLongestRoundAfterRound) {
    ObjectPool<Spark> pool("", 3, Root());
    std::array<Spark*, 3> round{};
    for (Spark*& spark : round) spark = &pool.Get();
    for (Spark* spark : round) spark->ReturnToPool();
    // Each object goes back before the next Get, so a pool that reused the latest return would
    // hand out the same one every turn. Taking the longest rested gives 0, 1, 2, 0 and so on,
    // hence turn % 3.
    for (int turn = 0; turn < 10; ++turn) {
        Spark& spark = pool.Get();
        EXPECT_EQ(&spark, round[turn % 3]) << turn;
        spark.ReturnToPool();
    }
    EXPECT_EQ(pool.RestingCount(), 3u);
}

TEST_F(Pools, ABrokenEntryCostsOnlyItsOwnPool) {
    PoolRegistrySO registry;
    registry.Add<Spark>("broken", "no/such/prefab");
    registry.Add<Spark>("spark", "");
    auto& pools = Root().CreateChild().Add<PoolContainer>(registry);
    // Two entries fail independently: "broken" is registered with a prefab path that doesn't
    // exist, and "unknown" is given a size but was never registered. "spark" still gets its three
    // objects.
    pools.InitializeEnemyPool({{"spark", 3}, {"unknown", 9}});

    EXPECT_EQ(pools.GetPool<Spark>("spark")->RestingCount(), 3u);
    EXPECT_EQ(pools.GetPool<Spark>("broken"), nullptr);
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 2u);
}

using Audio = CoreFixture;

TEST_F(Audio, RemembersTheTrackWhileMusicIsOffButNotADuck) {
    // Set before the start, so that the service comes up with music already off.
    Get<KeyValueSettings>().SetBool(SettingsKeys::Music, false);
    scope.Start();
    const SoundChannel& music = Get<AudioManager>().MusicChannel();
    EXPECT_EQ(music.Volume(), 0);

    EventBus::Publish(PlayMusicEvent{MusicId::CoinCave, 0.5f});
    EventBus::Publish(SetMusicVolumeEvent{});
    EXPECT_FALSE(music.IsLooping());
    EXPECT_EQ(music.Volume(), 0);

    EventBus::Publish(SetMusicEnabledEvent{true});
    // Asking for the track that is already playing changes nothing, not even its volume. Reading
    // 0.5 rather than 0.9 below proves that switching music on had already started the remembered
    // track, at the volume first asked for and without the duck.
    EventBus::Publish(PlayMusicEvent{MusicId::CoinCave, 0.9f});
    EXPECT_EQ(music.Current()->Name(), "music/CoinCave");
    EXPECT_EQ(music.Volume(), 0.5f);

    // Restoring goes to the default level, not back to the 0.5 the track was started with.
    EventBus::Publish(RestoreMusicVolumeEvent{});
    EXPECT_EQ(music.Volume(), AudioConstants::MusicDefault);

    EventBus::Publish(SetMusicEnabledEvent{false});
    EXPECT_FALSE(music.IsLooping());
    EXPECT_EQ(music.Volume(), 0);
}

TEST_F(Audio, EffectsTakeChannelsInTurnAndObeyTheirSwitch) {
    scope.Start();
    const auto& audio = Get<AudioManager>();
    // One sound per channel fills the pool, so the next sound wraps round to channel 0 and
    // replaces what was there.
    for (int i = 0; i < AudioManager::SfxPoolSize; ++i) EventBus::Publish(PlaySfxEvent{SfxId::EnemyHit});
    EventBus::Publish(PlaySfxEvent{SfxId::Win});
    EXPECT_EQ(audio.SfxPool()[0].Current()->Name(), "sfx/Win");

    EventBus::Publish(StartLoopingUiSfxEvent{UiSfxId::LuckyTrainSpinLoop});
    EventBus::Publish(SetSfxEnabledEvent{false});
    EventBus::Publish(PlaySfxEvent{SfxId::Win});
    EventBus::Publish(SetSfxEnabledEvent{true});
    // Channel 1 is next in turn and last held EnemyHit. Finding it empty shows that switching
    // effects off cleared it, that the Win published meanwhile was dropped rather than saved, and
    // that switching on again brings nothing back, the loop included.
    EXPECT_EQ(audio.SfxPool()[1].Current(), nullptr);
    EXPECT_FALSE(audio.LoopChannel().IsLooping());
}

/// Two sounds that ship, one on each kind of voice, and one that doesn't.
struct LanternSounds {
    static constexpr std::string_view Flare = "sfx/Win";
    static constexpr std::string_view Tick = "ui/BossAlert";
    static constexpr std::string_view Lost = "sfx/LanternLost";
    static constexpr std::array All{Flare, Tick, Lost};
};

TEST_F(Audio, AFeaturesSoundsPlayByTheirFilesOnTheirFoldersVoices) {
    AddFeatureSounds<LanternSounds>(scope);
    scope.Start();
    const auto& audio = Get<AudioManager>();
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr("Missing audio clip for a feature: sfx/LanternLost")));
    // The exchange empties the list while reading it, so the later check sees only the errors
    // caused by the play events.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("sfx/LanternLost.wav")));

    EventBus::Publish(PlayFeatureSfxEvent{LanternSounds::Tick});
    // The "ui/" sound uses no pool channel and doesn't advance the turn: Flare, the first "sfx/"
    // sound, still lands on channel 0.
    EXPECT_EQ(audio.SfxPool()[0].Current(), nullptr);
    EventBus::Publish(PlayFeatureSfxEvent{LanternSounds::Flare, 0.5f});
    EXPECT_EQ(audio.SfxPool()[0].Current()->Name(), "sfx/Win");

    // A registered sound whose file is missing and a name that was never registered end alike: one
    // error each, and no channel taken.
    EventBus::Publish(PlayFeatureSfxEvent{LanternSounds::Lost});
    EventBus::Publish(PlayFeatureSfxEvent{"sfx/Unregistered"});
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::HasSubstr("sfx/LanternLost"), testing::HasSubstr("sfx/Unregistered")));
    EXPECT_EQ(audio.SfxPool()[1].Current(), nullptr);
}

/// A track that ships and one that doesn't.
struct LanternMusic {
    static constexpr std::string_view Night = "music/CoinCave";
    static constexpr std::string_view Dawn = "music/LanternDawn";
    static constexpr std::array All{Night, Dawn};
};

TEST_F(Audio, AFeaturesTrackPlaysByItsFileAsTheOneTrack) {
    AddFeatureMusic<LanternMusic>(scope);
    scope.Start();
    const SoundChannel& music = Get<AudioManager>().MusicChannel();
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr("Missing audio clip for a feature: music/LanternDawn")));
    log.errors.clear();

    EventBus::Publish(PlayFeatureMusicEvent{LanternMusic::Night, 0.5f});
    EventBus::Publish(PlayFeatureMusicEvent{LanternMusic::Night, 0.9f});
    EXPECT_EQ(music.Current()->Name(), "music/CoinCave");
    EXPECT_EQ(music.Volume(), 0.5f);

    EventBus::Publish(PlayFeatureMusicEvent{LanternMusic::Dawn});
    // Menu is a track the game has, as the last step shows, but this feature didn't register it,
    // so the feature event refuses it. A refused request leaves the current track playing.
    EventBus::Publish(PlayFeatureMusicEvent{"music/Menu"});
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre(testing::HasSubstr("music/LanternDawn"), testing::HasSubstr("music/Menu")));
    EXPECT_EQ(music.Current()->Name(), "music/CoinCave");

    EventBus::Publish(PlayMusicEvent{MusicId::Menu});
    EXPECT_EQ(music.Current()->Name(), "music/Menu");
}

// Stands in for the bundle store, with a network that starts out away. A label without an entry in
// sizes reports 100 bytes and so needs a download; an entry of 0 means it is already on the
// device. Only downloads that succeed are counted.
struct FlakyBundles final : IBundleStore {
    bool online = false;
    int downloads = 0;
    std::map<std::string, std::int64_t, std::less<>> sizes;

    bool IsReachable() const override { return online; }
    Task<std::int64_t> GetDownloadSizeAsync(std::string label) override {
        const auto size = sizes.find(label);
        co_return size == sizes.end() ? 100 : size->second;
    }
    Task<> DownloadAsync(std::string) override {
        if (!online) throw Error("offline");
        ++downloads;
        co_return;
    }
};

struct ExtraChapters final : IRemoteAssetProvider {
    std::string Label() const override { return "chapters"; }
};
struct ExtraSkins final : IRemoteAssetProvider {
    std::string Label() const override { return "skins"; }
};

using RemoteAssets = CoreFixture;

// The providers are prepared in the order they were registered, one after the other; one whose bundles are all on the
// device skips the download. A failure is a warning that names the provider.
TEST_F(RemoteAssets, PreparesEachProviderInTurnAndSaysWhatItDid) {
    scope.Add<FlakyBundles>().As<IBundleStore>();
    scope.Add<ExtraChapters>().As<IRemoteAssetProvider>();
    scope.Add<ExtraSkins>().As<IRemoteAssetProvider>();
    FlakyBundles& bundles = Get<FlakyBundles>();
    bundles.online = true;
    // 3 << 19 is 1572864 bytes, which is 1.5 * 2^20 and so is logged as "1.50 MB".
    bundles.sizes = {{"chapters", 3 << 19}, {"skins", 0}};
    const LogCapture log;
    scope.Start();
    RunFrames(3);
    std::vector<std::string> lines;
    std::ranges::copy_if(log.lines, std::back_inserter(lines), [](const std::string& line) {
        // Keeps the service's plain lines and drops those that carry a second bracketed tag after
        // "[ASSETS]".
        return line.starts_with("[ASSETS] ") && !line.starts_with("[ASSETS] [");
    });
    EXPECT_THAT(lines,
                ElementsAre("[ASSETS] RemoteAssetService started with 2 providers",
                            "[ASSETS] Downloading chapters: 1.50 MB", "[ASSETS] Download complete: chapters",
                            "[ASSETS] Remote bundle ready: chapters", "[ASSETS] Bundle cached, skip download: skins",
                            "[ASSETS] Remote bundle ready: skins"));
    EXPECT_EQ(Get<ExtraSkins>().Status(), RemoteAssetStatus::Ready);
    EXPECT_EQ(bundles.downloads, 1);
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(RemoteAssets, AFailedDownloadIsRetriedOnceWhenTheNetworkReturns) {
    scope.Add<FlakyBundles>().As<IBundleStore>();
    scope.Add<ExtraChapters>().As<IRemoteAssetProvider>();
    scope.Start();
    RunFrames(3);
    EXPECT_EQ(Get<ExtraChapters>().Status(), RemoteAssetStatus::Failed);

    Get<FlakyBundles>().online = true;
    RunFrames(3);
    // The frames above have already retried on the network's return, so regaining focus finds
    // nothing left to do and the download count stays at 1.
    host.OnFocusChanged.Emit(true);
    EXPECT_EQ(Get<ExtraChapters>().Status(), RemoteAssetStatus::Ready);
    EXPECT_EQ(Get<FlakyBundles>().downloads, 1);
}

// A retry waits for the player or the network to come back; one that finds the network still away downloads nothing,
// and nothing is tried again once all is ready.
TEST_F(RemoteAssets, ARetryFollowsAReturnToTheGameAndNeedsTheNetwork) {
    scope.Add<FlakyBundles>().As<IBundleStore>();
    scope.Add<ExtraChapters>().As<IRemoteAssetProvider>();
    const LogCapture log;
    scope.Start();
    RunFrames(3);
    ASSERT_EQ(Get<ExtraChapters>().Status(), RemoteAssetStatus::Failed);
    EXPECT_THAT(log.warnings, ElementsAre("[ASSETS] Failed to prepare chapters: offline"));
    const auto retries = [&log] {
        return std::ranges::count(log.lines, std::string("[ASSETS] Retrying failed remote downloads"));
    };
    EXPECT_EQ(retries(), 0) << "the player and the network stayed as they were";

    host.OnFocusChanged.Emit(false);
    RunFrames(2);
    host.OnFocusChanged.Emit(true);
    RunFrames(2);
    EXPECT_EQ(retries(), 1);
    EXPECT_EQ(Get<ExtraChapters>().Status(), RemoteAssetStatus::Failed) << "the network is still away";
    EXPECT_EQ(Get<FlakyBundles>().downloads, 0);

    Get<FlakyBundles>().online = true;
    // No focus change is needed this time: the frames alone notice that the network is back, which
    // accounts for the second retry.
    RunFrames(3);
    EXPECT_EQ(retries(), 2);
    EXPECT_EQ(Get<ExtraChapters>().Status(), RemoteAssetStatus::Ready);
    host.OnFocusChanged.Emit(false);
    RunFrames(2);
    host.OnFocusChanged.Emit(true);
    RunFrames(2);
    EXPECT_EQ(retries(), 2);
    EXPECT_EQ(Get<FlakyBundles>().downloads, 1);
}

struct Measurements final : IPerformanceRecorder {
    int frames = 0;
    std::vector<bool> spikes;

    void RecordFrame(float) override { ++frames; }
    void RecordMemorySample(std::int64_t, bool hadSpike) override { spikes.push_back(hadSpike); }
};

// Every pass steps one second in all, with a zero-length frame in the middle that isn't recorded:
// 4 passes of 2 frames make 8. Each pass also yields one memory sample, compared with the sample
// before it. The first has nothing to compare with, 50 to 51 MB is below the threshold, 51 to 53
// is flagged, and 53 to 53 is not.
TEST(PerformanceTracker, SkipsPausedFramesAndFlagsGrowthBeyondTheThreshold) {
    Scheduler scheduler;
    Measurements measured;
    std::int64_t heap = 0;
    PerformanceTracker tracker({scheduler}, [&heap] { return heap; });
    tracker.Initialize(measured);

    for (const int megabytes : {50, 51, 53, 53}) {
        heap = megabytes << 20;
        for (const float seconds : {0.5f, 0.f, 0.5f}) {
            scheduler.Step(seconds);
            tracker.Tick();
        }
    }
    EXPECT_EQ(measured.frames, 8);
    EXPECT_THAT(measured.spikes, ElementsAre(false, false, true, false));
}

TEST(PerformanceTracker, ItsGaugeSeesMemoryThatIsTakenAndUsed) {
    const std::int64_t before = PerformanceTracker::HeapUsedBytes();
    std::vector<char> block(32 << 20);
    // Writing through a volatile pointer keeps the compiler from dropping the writes, and one
    // write in every 4096 bytes touches the whole block, so the memory is really in use when the
    // gauge is read.
    volatile char* const bytes = block.data();
    for (std::size_t page = 0; page < block.size(); page += 4096) bytes[page] = 1;
    const std::int64_t after = PerformanceTracker::HeapUsedBytes();
    EXPECT_GT(before, 0);
    // Asking for 24 of the 32 MiB leaves room for other memory the process may release between the
    // two readings.
    EXPECT_GT(after - before, 24 << 20) << "of the " << block.size() << " bytes just written";
}

} // namespace
} // namespace vg
