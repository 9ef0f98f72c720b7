#include "base/files/KeyValueSettings.h"
#include "base/http/HttpClient.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/TimeSources.h"
#include "tests/core/support/CoreFixture.h"

#include <httplib.h>

#include <thread>

namespace vg {
namespace {

TEST(GameCalendar, DaysAndWeeksTurnAtFourInTheAfternoon) {
    const DateTime monday(2026, 3, 9, 16);
    EXPECT_EQ(GetGameDayStart(monday), monday);
    EXPECT_EQ(GetGameDayStart(monday.AddSeconds(-1)), monday.AddDays(-1));
    EXPECT_EQ(GetGameWeekStart(monday), monday);
    EXPECT_EQ(GetGameWeekStart(monday.AddHours(-1)), monday.AddDays(-7));
    EXPECT_EQ(GetGameWeekStart(monday.AddDays(6).AddHours(1)), monday);
}

struct DateServer final : IHttpClient {
    struct Deps {
        Scheduler& scheduler;
    } deps;
    explicit DateServer(Deps given) : deps(given) {}

    std::string date = "garbage";
    int requests = 0;

    Task<HttpResponse> SendAsync(HttpRequest) override {
        ++requests;
        co_await deps.scheduler.NextFrame();
        co_return HttpResponse{.outcome = HttpOutcome::Success, .headers = {{"Date", date}}};
    }
};

using GameClock = CoreFixture;

TEST_F(GameClock, TrustsTheWebOnlyOnceItHasAnsweredAndAsksSparingly) {
    dataFiles.Write("services.json", R"({"timeSource": "https://time.test"})");
    scope.Add<DateServer>().As<IHttpClient>();
    scope.Start();
    auto& clock = Get<ITimestampProvider>();
    auto& server = Get<DateServer>();
    const auto askFor = [&](int frames) {
        for (; frames > 0; --frames, RunFrames()) clock.TryGetUtcNow();
    };

    const DateTime start = host.Clock().UtcNow();
    host.Clock().SetUtcNow(start.AddDays(1));
    askFor(4 * 60);
    EXPECT_EQ(server.requests, 1);
    EXPECT_FALSE(clock.TryGetUtcNow());
    EXPECT_NEAR((clock.GetUtcNow() - start).TotalSeconds(), 4, 0.1);

    server.date = "Mon, 09 Mar 2026 16:00:00 GMT";
    askFor(2 * 60);
    EXPECT_EQ(server.requests, 2);

    server.date = "garbage";
    host.Clock().Advance(300);
    askFor(60);
    EXPECT_EQ(server.requests, 3);
    EXPECT_NEAR((clock.TryGetUtcNow().value() - DateTime(2026, 3, 9, 16)).TotalSeconds(), 302, 0.2);
}

TEST_F(GameClock, LocalTimeIsTrustedAtOnceAndGoesBackBetweenRunsOnlyFromFarAhead) {
    scope.Start();
    RunFrames(2);
    EXPECT_TRUE(Get<ITimestampProvider>().TryGetUtcNow());

    const auto readInNewRun = [this] {
        const auto source = scope.Make<LocalTimeSource>();
        const auto read = source->ReadAsync();
        RunFrames();
        return read.Result().value().ToUnixSeconds();
    };
    const DateTime later = host.Clock().UtcNow().Date().AddDays(3);
    host.Clock().SetUtcNow(later);
    EXPECT_EQ(readInNewRun(), later.ToUnixSeconds());
    host.Clock().SetUtcNow(later.AddHours(-20));
    EXPECT_EQ(readInNewRun(), later.ToUnixSeconds());

    // A start dated 2100, and then one today.
    host.Clock().SetUtcNow(DateTime(2100, 1, 1));
    EXPECT_EQ(readInNewRun(), DateTime(2100, 1, 1).ToUnixSeconds());
    host.Clock().SetUtcNow(later);
    EXPECT_EQ(readInNewRun(), later.ToUnixSeconds());
}

TEST(WebTimeSource, ReadsTheDateHeaderOfARealServerAndNothingElse) {
    httplib::Server server;
    server.Get("/good", [](const auto&, httplib::Response& response) {
        response.set_header("Date", "Mon, 09 Mar 2026 16:00:00 GMT");
    });
    server.Get("/garbage", [](const auto&, httplib::Response& response) { response.set_header("Date", "soon"); });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });

    const std::pair<std::string, std::optional<DateTime>> cases[] = {
        {address + "/good", DateTime(2026, 3, 9, 16)},
        {address + "/garbage", std::nullopt},
        {address + "/absent", std::nullopt},
        {"http://127.0.0.1:1/", std::nullopt},
    };
    for (const auto& [url, expected] : cases) {
        Scheduler scheduler;
        HttpClient http({scheduler});
        WebTimeSource source({http}, url);
        const auto read = source.ReadAsync();
        for (; read.IsPending(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) scheduler.Step();
        EXPECT_EQ(read.Result(), expected) << url;
    }
    server.stop();
}

} // namespace
} // namespace vg
