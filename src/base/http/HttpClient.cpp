/*
 * Sends HTTP requests from a coroutine without blocking on the network, using a libcurl that is
 * loaded at run time. `SendAsync` gets the function table, builds a `Transfer` and polls it once a
 * frame until it has ended, then turns its result into a response. Each transfer has handles of
 * its own, so requests share nothing but the table.
 */
#include "base/http/HttpClient.h"

#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace vg {
namespace {

constexpr long MaxRedirects = 5;
/// One poll reads a socket buffer at most; a few each frame keep a large download from crawling.
constexpr int PollsPerFrame = 16;

/// The HTTP library is opened with the first request, not with the program: it brings dozens of libraries of its own,
/// whose loading was a good part of the program's start, and a game that plays with no servers sends nothing.
struct Curl {
    // The types come from curl's header alone, so calls through the table are checked by the
    // compiler though nothing is linked. A function added here needs its `find` line in `OpenCurl`
    // too, or it stays null.
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_nextheader) easy_nextheader;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

constexpr const char* CurlLibrary = "libcurl.so.4";

// All or nothing: one missing function gives none, so callers needn't check the pointers one by
// one.
std::optional<Curl> OpenCurl() {
    // RTLD_NOW resolves the library's symbols here, so that a broken installation fails at loading
    // and not in the middle of a request. RTLD_LOCAL keeps them out of the lookups of libraries
    // loaded later.
    void* library = dlopen(CurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Curl curl{};
    bool found = true;
    // `function` is deduced anew for each member, which gives the cast its type. `found` stays
    // false after the first miss.
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        found = found && function;
    };
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_nextheader, "curl_easy_nextheader");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    // The library stays loaded for the rest of the run, as it would have been linked.
    if (!found) return std::nullopt;
    return curl;
}

/// Null where the library can't be loaded.
const Curl* TheCurl() {
    // Set once, even with several threads calling. A failure is kept as well, so the load is not
    // tried again in this run.
    static const std::optional<Curl> curl = OpenCurl();
    return curl ? &*curl : nullptr;
}

/// One request on its way. Destroying it drops the connection.
class Transfer final {
public:
    // The options are all set before the handle joins `_multi`. Nothing is sent until `Poll`.
    Transfer(const Curl& curl, const HttpRequest& request)
        : _curl(curl), _easy(curl.easy_init()), _multi(curl.multi_init()), _maxBodySize(request.maxBodySize) {
        _curl.easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        _curl.easy_setopt(_easy, CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
        // Curl takes 0 as no time limit at all, so a tiny timeout is raised to 1 ms: 0.0004
        // seconds would become 0, while 2.5 gives 2500.
        _curl.easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        _curl.easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // The first address may be plain http, but a redirect is followed only to https.
        _curl.easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        _curl.easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps curl from using signals for its timeouts, which don't go well with threads.
        _curl.easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        _curl.easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        // Curl keeps this pointer for `OnBody`, so a transfer must stay at its address; that is
        // why it can't be copied.
        _curl.easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        for (const std::string& header : request.headers) _headers = _curl.slist_append(_headers, header.c_str());
        // Curl doesn't copy the list, so it is freed only in the destructor, after the handle that
        // uses it.
        _curl.easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        _curl.multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before either is cleaned up.
        _curl.multi_remove_handle(_multi, _easy);
        _curl.easy_cleanup(_easy);
        _curl.multi_cleanup(_multi);
        _curl.slist_free_all(_headers);
    }

    /// True once it has ended.
    bool Poll() {
        // multi_perform does what it can without waiting, and sets `running` to 0 when the
        // transfer has ended, well or badly. If the call itself fails, the transfer counts as
        // ended, and `TakeResponse` reports the error.
        int running = 1;
        for (int poll = 0; poll < PollsPerFrame && running > 0; ++poll)
            if (_curl.multi_perform(_multi, &running) != CURLM_OK) return true;
        return running == 0;
    }

    // For one call, after `Poll` has given true: it takes the only message and moves the body out.
    HttpResponse TakeResponse() {
        int remaining = 0;
        const CURLMsg* message = _curl.multi_info_read(_multi, &remaining);
        // No message means that polling stopped before curl had a result, which is reported as a
        // failure.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_OPERATION_TIMEDOUT) return {.outcome = HttpOutcome::Timeout, .error = "timed out"};
        // `OnBody` refuses a body that is too large, and curl reports the refusal as a write
        // error.
        if (code == CURLE_WRITE_ERROR)
            return {.outcome = HttpOutcome::DataError, .error = fmt::format("the body is over {} bytes", _maxBodySize)};
        if (code != CURLE_OK) return {.error = _curl.easy_strerror(code)};

        long status = 0;
        _curl.easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{
            .outcome = HttpOutcome::Success, .status = static_cast<int>(status), .body = std::move(_body)};
        // Starts from null, and each call gives the header after the one passed in. The -1 picks
        // the last request of a redirect chain, so headers of the earlier answers are left out.
        for (curl_header* header = nullptr; (header = _curl.easy_nextheader(_easy, CURLH_HEADER, -1, header));)
            response.headers.emplace_back(header->name, header->value);
        // Integer division keeps the first digit: 204 gives 2, 404 gives 4. An error response
        // still carries its status, headers and body.
        if (status / 100 != 2) {
            response.outcome = HttpOutcome::HttpError;
            response.error = fmt::format("HTTP {}", status);
        }
        return response;
    }

private:
    // Curl passes 1 as the unnamed size, so `size` is the count of bytes.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // Taking fewer bytes than offered makes curl end the transfer. With a limit of 100 and 90
        // held, 10 more are taken and 11 are refused.
        if (transfer._body.size() + size > transfer._maxBodySize) return 0;
        transfer._body.append(data, size);
        return size;
    }

    const Curl& _curl;
    CURL* _easy;
    CURLM* _multi;
    curl_slist* _headers = nullptr;
    std::size_t _maxBodySize;
    std::string _body;
};

} // namespace

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    // The first match wins when a header is repeated. The view must not outlive the response.
    for (const auto& [key, value] : headers)
        if (StringUtils::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

// The request is taken by value, so that it lives in the coroutine across its suspensions; a
// reference could dangle.
Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    const Curl* curl = TheCurl();
    if (!curl) co_return HttpResponse{.error = fmt::format("{} can't be loaded", CurlLibrary)};
    // A local of the coroutine: destroying a suspended one destroys the transfer too, and ends the
    // request.
    Transfer transfer(*curl, request);
    // Waits before the first poll as well, so even a request that fails at once ends only after a
    // suspension.
    do co_await _deps.scheduler.NextFrame();
    while (!transfer.Poll());
    co_return transfer.TakeResponse();
}

} // namespace vg
