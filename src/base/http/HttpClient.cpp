#include "base/http/HttpClient.h"

#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>

namespace vg {
namespace {

constexpr long MaxRedirects = 5;
/// One poll reads a socket buffer at most; a few each frame keep a large download from crawling.
constexpr int PollsPerFrame = 16;

/// One request on its way. Destroying it drops the connection.
class Transfer final {
public:
    explicit Transfer(const HttpRequest& request) : _maxBodySize(request.maxBodySize) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        for (const std::string& header : request.headers) _headers = curl_slist_append(_headers, header.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_multi_cleanup(_multi);
        curl_slist_free_all(_headers);
    }

    /// True once it has ended.
    bool Poll() {
        int running = 1;
        for (int poll = 0; poll < PollsPerFrame && running > 0; ++poll)
            if (curl_multi_perform(_multi, &running) != CURLM_OK) return true;
        return running == 0;
    }

    HttpResponse TakeResponse() {
        int remaining = 0;
        const CURLMsg* message = curl_multi_info_read(_multi, &remaining);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_OPERATION_TIMEDOUT) return {.outcome = HttpOutcome::Timeout, .error = "timed out"};
        if (code == CURLE_WRITE_ERROR) return {.error = fmt::format("the body is over {} bytes", _maxBodySize)};
        if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};

        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{
            .outcome = HttpOutcome::Success, .status = static_cast<int>(status), .body = std::move(_body)};
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
            response.headers.emplace_back(header->name, header->value);
        if (status / 100 != 2) {
            response.outcome = HttpOutcome::HttpError;
            response.error = fmt::format("HTTP {}", status);
        }
        return response;
    }

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        if (transfer._body.size() + size > transfer._maxBodySize) return 0;
        transfer._body.append(data, size);
        return size;
    }

    CURL* _easy = curl_easy_init();
    CURLM* _multi = curl_multi_init();
    curl_slist* _headers = nullptr;
    std::size_t _maxBodySize;
    std::string _body;
};

} // namespace

std::optional<std::string_view> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (StringUtils::EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    Transfer transfer(request);
    do co_await _deps.scheduler.NextFrame();
    while (!transfer.Poll());
    co_return transfer.TakeResponse();
}

} // namespace vg
