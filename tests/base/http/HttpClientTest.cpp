/*
 * Runs a real HTTP server on a thread of its own and sends it requests through HttpClient,
 * checking either the answer or the kind of failure. The send helper builds a new client for each
 * request and steps the scheduler on the test's thread until the task is no longer pending.
 */
#include "base/http/HttpClient.h"

#include "base/tasks/Scheduler.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

namespace vg {
namespace {

using namespace std::chrono_literals;

TEST(HttpClient, TellsEachKindOfAnswerApart) {
    httplib::Server server;
    server.Get("/good", [](const auto&, httplib::Response& response) {
        response.set_header("Date", "today");
        response.set_content("hello", "text/plain");
    });
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
    server.Get("/local-file",
               [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/hostname"); });
    const std::string address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // The port is bound before this thread starts, so the address is known by then. Leaving the
    // test joins the thread, which ends only once server.stop() has been called.
    const std::jthread listener([&] { server.listen_after_bind(); });

    Scheduler scheduler;
    const auto send = [&](HttpRequest request) {
        HttpClient client({scheduler});
        const Task<HttpResponse> task = client.SendAsync(std::move(request));
        for (; task.IsPending(); std::this_thread::sleep_for(1ms)) scheduler.Step();
        return task.Result();
    };

    EXPECT_EQ(send({.url = address + "/good"}).body, "hello");
    const HttpResponse head = send({.method = HttpMethod::Head, .url = address + "/good"});
    EXPECT_EQ(head.Header("date"), "today");
    EXPECT_EQ(head.body, "");

    // The slow answer takes 0.3 seconds against a limit of 0.05, and hello is 5 bytes against a
    // limit of 4. A file address must fail both when asked for directly and when reached by a
    // redirect.
    const std::pair<HttpRequest, HttpOutcome> failures[] = {
        {{.url = address + "/absent"}, HttpOutcome::HttpError},
        {{.url = address + "/slow", .timeoutSeconds = 0.05f}, HttpOutcome::Timeout},
        {{.url = address + "/good", .maxBodySize = 4}, HttpOutcome::DataError},
        {{.url = address + "/local-file"}, HttpOutcome::NetworkError},
        {{.url = "file:///etc/hostname"}, HttpOutcome::NetworkError},
        {{.url = "http://127.0.0.1:1"}, HttpOutcome::NetworkError},
    };
    for (const auto& [request, outcome] : failures) EXPECT_EQ(send(request).outcome, outcome) << request.url;
    server.stop();
}

} // namespace
} // namespace vg
