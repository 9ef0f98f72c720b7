#pragma once

#include "base/tasks/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// What a request asks for: the whole answer, or only its headers.
enum class HttpMethod { Get, Head };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    float timeoutSeconds = 10;
    std::size_t maxBodySize = 32 << 20;
    /// Whole lines, such as "Pragma: no-cache".
    std::vector<std::string> headers;
};

enum class HttpOutcome {
    Success,
    /// The server answered with a status outside 200-299.
    HttpError,
    Timeout,
    /// No answer: a bad address or certificate, a refused connection.
    NetworkError,
    /// An answer that couldn't be taken in, such as a body over the limit.
    DataError,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    int status = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// What went wrong, for the log.
    std::string error;

    bool Succeeded() const { return outcome == HttpOutcome::Success; }
    /// Names are compared without regard to case.
    std::optional<std::string_view> Header(std::string_view name) const;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Never completes within the calling frame, and never throws: a failure is in the response.
    /// Cancelling the task drops the connection.
    virtual Task<HttpResponse> SendAsync(HttpRequest request) = 0;
};

} // namespace vg
